import QtQuick
import Kinetra.Kit

// Changes lane for a finger or the mouse. The keyboard has its arrow keys, so this takes no focus.
TouchArea {
    id: root

    property alias icon: picture.sprite

    width: 300
    height: 312

    Slab {
        anchors.fill: parent
        radius: width / 2
        lip: 12
        color: Theme.sun
        sunk: root.down

        Picture {
            id: picture
            anchors.fill: parent
            anchors.margins: 70
            color: Theme.ink
        }
    }
}
