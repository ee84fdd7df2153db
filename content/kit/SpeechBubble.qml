pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// Grows with its text. The squared-off corner points at the speaker.
Item {
    id: root

    property alias text: label.text
    property alias textSize: label.size
    property alias readable: label.readable
    property real maximumWidth: 1100
    property int corner: Item.BottomLeft
    readonly property bool leftward: corner === Item.BottomLeft || corner === Item.TopLeft
    readonly property bool downward: corner === Item.BottomLeft || corner === Item.BottomRight

    implicitWidth: Math.min(maximumWidth, metrics.advanceWidth + 124)
    implicitHeight: label.height + 90

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }
    Repeater {
        model: [Theme.lipOf(Theme.white), Theme.white]

        Rectangle {
            id: sheet

            required property int index
            required property color modelData

            y: index === 0 ? 14 : 0
            width: root.width
            height: root.height - 14
            radius: Theme.radius
            color: modelData

            Rectangle {
                x: root.leftward ? 0 : parent.width - width
                y: root.downward ? parent.height - height : 0
                width: Theme.radius
                height: Theme.radius
                radius: 10
                color: sheet.color
            }
        }
    }
    Label {
        id: label
        objectName: "speechText"
        x: 56
        y: 38
        width: root.width - 112
        bold: true
    }
}
