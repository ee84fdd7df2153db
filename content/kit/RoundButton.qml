import QtQuick
import Kinetra.Kit

// A disc with a pictogram. Give it a spokenName.
Pressable {
    id: root

    property string icon
    property color color: Theme.white
    property real iconScale: icon.startsWith("icon:") ? 0.5 : 0.62

    implicitHeight: width + 12
    radius: width / 2

    Slab {
        anchors.fill: parent
        lip: 12
        color: root.interactable ? root.color : Theme.mist
        radius: root.radius
        sunk: root.down

        Picture {
            anchors.centerIn: parent
            width: root.width * root.iconScale
            height: width
            sprite: root.icon
            color: root.icon.startsWith("icon:") ? Theme.textOn(root.color) : Theme.white
            opacity: root.interactable ? 1 : 0.45
        }
    }
}
