import QtQuick
import Kinetra.Kit

// A small disc on the corner of a control: something new is waiting there.
Rectangle {
    id: root

    property string icon: "icon:star-fill"

    width: 96
    height: width
    radius: width / 2
    color: Theme.error
    border.color: Theme.white
    border.width: width * 0.09

    Picture {
        anchors.centerIn: parent
        width: root.width * 0.54
        height: width
        sprite: root.icon
        color: Theme.textOn(root.color)
    }
}
