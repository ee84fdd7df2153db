pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// A dropdown's open list. It lies above everything, beneath its owner or over it, wherever there is more room.
TouchArea {
    id: root

    required property Item owner
    // What the owner is called, which names the list too.
    required property string ownerName
    required property var options
    required property int value
    readonly property point origin: visible && width > 0 ? owner.mapToItem(Display.canvas, 0, 0) : Qt.point(0, 0)
    readonly property real roomBelow: height - origin.y - owner.height - Theme.gap
    readonly property bool below: panel.below

    signal chosen(int index)
    signal dismissed

    width: Display.width
    height: Display.height
    z: 1
    onClicked: dismissed()

    // Read as a list named as its dropdown, whose entries say their place in it.
    Group {
        role: Element.List
        spokenName: root.ownerName
        modal: true
        cancellable: true
        onCancelled: root.dismissed()
    }
    Panel {
        id: panel

        readonly property bool below: root.roomBelow >= Math.min(column.height + 80, root.origin.y)

        x: root.origin.x
        y: below ? root.origin.y + root.owner.height + 12 : root.origin.y - height - 12
        width: root.owner.width
        height: Math.min(column.height + Theme.lip, below ? root.roomBelow : root.origin.y - Theme.gap)
        radius: 44
        rim: 6
        rimColor: Theme.ink

        ScrollView {
            anchors.fill: parent
            contentHeight: column.height

            Column {
                id: column
                width: parent.width
                padding: 32

                Repeater {
                    model: root.options

                    Pressable {
                        id: row

                        required property int index
                        required property string modelData

                        width: column.width - 2 * column.padding
                        radius: 30
                        role: Element.Choice
                        checked: index === root.value
                        preferred: checked
                        onClicked: root.chosen(index)

                        Rectangle {
                            anchors.fill: parent
                            radius: 30
                            color: row.checked || row.down ? Theme.ice : "transparent"
                        }
                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: 24
                            text: row.modelData
                            bold: row.checked
                            horizontalAlignment: Text.AlignLeft
                            fontSizeMode: Text.Fit
                        }
                    }
                }
            }
        }
    }
}
