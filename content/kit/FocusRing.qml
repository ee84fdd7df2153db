import QtQuick
import Kinetra.Kit

// Ink with white inside it, so that it shows on any ground.
Rectangle {
    id: root

    property real innerRadius: Theme.radius

    anchors.fill: parent
    anchors.margins: -24
    z: 1
    radius: innerRadius + 24
    color: "transparent"
    border.color: Theme.white
    border.width: 22

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: root.radius - 4
        color: "transparent"
        border.color: Theme.ink
        border.width: 13
    }
}
