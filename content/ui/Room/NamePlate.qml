import QtQuick
import Kinetra.Kit

// Looks like a button, at the foot of the large button that covers a whole figure.
Slab {
    id: root

    property alias text: label.text

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: 440
    height: 180
    radius: height / 2
    color: Theme.sun
    sunk: (parent as Pressable).down

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.textTitle
        bold: true
    }
}
