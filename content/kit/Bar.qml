import QtQuick
import Kinetra.Kit

// A meter that fills from the left.
Rectangle {
    id: root

    property real fillAmount: 0
    property color fillColor: Theme.sun
    readonly property real inset: border.width

    implicitWidth: 900
    implicitHeight: 96
    radius: height / 2
    color: Theme.ink
    border.color: Theme.white
    border.width: Math.min(Theme.rim, height * 0.12)

    Rectangle {
        // A small amount is a small dot, so that the fill never pokes out of the rounded end.
        height: Math.min(root.height - 2 * root.inset, width)
        width: (root.width - 2 * root.inset) * Math.max(0, Math.min(1, root.fillAmount))
        x: root.inset
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: root.fillColor

        Rectangle {
            x: parent.height * 0.35
            y: parent.height * 0.16
            width: Math.max(0, parent.width - 2 * x)
            height: parent.height * 0.24
            radius: height / 2
            color: "#59FFFFFF"
        }
    }
}
