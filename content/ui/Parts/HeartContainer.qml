import QtQuick
import Kinetra.Kit

// One life, over the pale heart that stays when it is lost.
Item {
    width: 120
    height: 120

    Picture {
        anchors.fill: parent
        anchors.margins: 8
        sprite: "icon:heart-fill"
        color: Theme.mist
    }
    Picture {
        objectName: "heart"
        anchors.fill: parent
        sprite: "emoji:red-heart"
    }
}
