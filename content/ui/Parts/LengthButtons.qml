pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The five lengths of a plan or a group's session, each a ViewQuickplayLengthButton. It centres them in its area.
Item {
    id: root

    readonly property var lengths: [5, 10, 15, 30, 60]
    readonly property int columns: Display.portrait ? 3 : 5
    readonly property real cell: Math.min(480, (width - (columns - 1) * Theme.gap) / columns)

    implicitHeight: (Display.portrait ? 2 : 1) * (cell * 1.25 + Theme.gap)

    Repeater {
        model: root.lengths

        Card {
            id: card

            required property int index
            required property int modelData
            readonly property int minutes: modelData
            readonly property int row: Math.floor(index / root.columns)
            readonly property int inRow: Math.min(root.columns, root.lengths.length - row * root.columns)

            objectName: "lengthButton"
            x: (root.width + Theme.gap) / 2 + (index % root.columns - inRow / 2) * (width + Theme.gap)
            y: (root.height - root.implicitHeight) / 2 + row * (height + Theme.gap)
            width: root.cell
            height: width * 1.25
            text: "Minutes"
            color: [Theme.grass, Theme.ice, Theme.sun, Theme.grape, Theme.coral][index]
            preferred: index === 0

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.86
                height: width
                radius: width / 2

                Ring {
                    anchors.fill: parent
                    anchors.margins: 12
                    thickness: width * 0.09
                    color: Theme.ink
                    fillAmount: card.minutes / 60
                }
                Label {
                    anchors.centerIn: parent
                    text: card.minutes
                    size: parent.width * 0.44
                    bold: true
                }
            }
        }
    }
}
