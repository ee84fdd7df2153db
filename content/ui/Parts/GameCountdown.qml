import QtQuick
import Kinetra.Kit

// 3, 2, 1, GO! on a disc, for the component GameCountdown.
Item {
    id: root

    property int count: 3

    objectName: "countdown"
    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height * 0.3 - height / 2
    width: 500
    height: 516
    visible: false

    Slab {
        anchors.fill: parent
        radius: width / 2
        rim: 24
        color: [Theme.grass, Theme.sun, Theme.grape, Theme.coral][root.count]

        Heading {
            objectName: "digit"
            anchors.fill: parent
            text: root.count > 0 ? root.count : "GO!"
            size: root.count > 0 ? 340 : 210
            readable: false
        }
    }
}
