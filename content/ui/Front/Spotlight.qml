import QtQuick
import Kinetra.Kit

// Dims everything but a rounded window, which glides from one place to the next.
Item {
    id: root

    // Left, top, right and bottom of what is to be seen.
    property var bounds: [0, 0, 0, 0]
    property bool open
    readonly property real padding: open ? 30 : 0
    // Far enough to cover any screen from any place on it.
    readonly property real reach: 4000

    component Glide: NumberAnimation {
        duration: 300
        easing.type: Easing.OutCubic
    }

    x: bounds[0] - padding
    y: bounds[1] - padding
    width: bounds[2] - bounds[0] + 2 * padding
    height: bounds[3] - bounds[1] + 2 * padding

    Behavior on x { enabled: root.open || root.width > 0; Glide {} }
    Behavior on y { enabled: root.open || root.width > 0; Glide {} }
    Behavior on width { Glide {} }
    Behavior on height { Glide {} }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -root.reach
        radius: root.reach + ring.radius
        color: "transparent"
        border.color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.85)
        border.width: root.reach
    }
    Rectangle {
        id: ring
        anchors.fill: parent
        anchors.margins: -4
        visible: root.width > 20
        radius: Math.min(90, root.width / 2, root.height / 2)
        color: "transparent"
        border.color: Theme.sun
        border.width: 14
    }
}
