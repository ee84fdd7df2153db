pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property bool groupPlay

    anchors.fill: parent

    Scenery {
        kind: "stadium"
        skyTop: root.groupPlay ? Theme.grape : Theme.sky
    }
    Page {
        id: page

        Item {
            id: area
            width: parent.width - (Display.portrait ? 0 : coachPanel.width)
            height: parent.height - (Display.portrait ? coachPanel.height : 0)
        }
        Grid {
            id: grid

            readonly property real fitWidth: (area.width - (columns - 1) * spacing) / columns
            readonly property real fitHeight: (area.height - 30 - (6 / columns - 1) * spacing) / (6 / columns)

            anchors.centerIn: area
            columns: area.height > area.width * 1.1 ? 2 : 3
            spacing: 56

            Repeater {
                model: 6

                UserSlot {
                    required property int index

                    objectName: "userSelection"
                    userIndex: index
                    width: Math.min(grid.fitWidth, grid.fitHeight * 1.08)
                    height: Math.min(grid.fitHeight, width * 1.2)
                }
            }
        }
        Item {
            id: coachPanel
            objectName: "coachPanel"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: Display.portrait ? parent.width : page.width * 0.28
            height: Display.portrait ? Math.min(600, page.height * 0.24) : parent.height

            Coach {
                id: coach
                x: Display.portrait ? parent.width - width : (parent.width - width) / 2 + 20
                y: Display.portrait ? 0 : parent.height - height
                height: Display.portrait ? parent.height * 1.55 : 820
            }
            SpeechBubble {
                objectName: "coachBubble"
                x: Display.portrait ? coach.x - width + 30 : (parent.width - width) / 2 + 20
                y: Display.portrait ? (parent.height - height) / 2 : coach.y - height
                maximumWidth: Display.portrait ? 780 : Math.min(600, parent.width - 50)
                corner: Display.portrait ? Item.BottomRight : Item.BottomLeft
                text: root.groupPlay ? "Pick anyone to play together!" : "Who's playing today?"
                readable: false
            }
        }
    }
}
