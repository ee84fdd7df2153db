import QtQuick
import Kinetra.Kit

// A puff of smoke about as wide as this item, played by PuffRenderer.
Item {
    id: root

    property color startColor: Theme.sky

    width: 800
    height: width

    Particles {
        objectName: "puffParticle"
        anchors.centerIn: parent
        width: root.width * 0.3
        height: root.height * 0.55
        sprite: "kit/Dot"
        colors: [root.startColor, Qt.tint(root.startColor, "#90FFFFFF"), Theme.white]
        burst: 42
        lifeSpan: 0.6
        size: root.width * 0.34
        endSize: 0
        speed: root.width * 0.9
        gravity: -root.width * 0.4
        spin: 0
    }
}
