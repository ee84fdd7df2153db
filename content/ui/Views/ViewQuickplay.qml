pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    // 0 until a length is chosen.
    property int minutes

    anchors.fill: parent

    Scenery {
        kind: "stadium"
    }
    Page {
        Tag {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            y: Display.portrait ? 20 : -200
            text: root.minutes > 0 ? "Pick workouts for " + root.minutes + " minutes" : "How long will you play?"
            textSize: Display.portrait || root.width > 2300 ? Theme.textLarge : Theme.textBody
        }
        Item {
            y: Display.portrait ? heading.height + 80 : 20
            width: parent.width
            height: parent.height - y

            LengthButtons {
                anchors.fill: parent
                visible: root.minutes === 0
            }
            Item {
                anchors.fill: parent
                visible: root.minutes > 0

                Grid {
                    id: grid

                    readonly property real cellWidth: (parent.width + spacing) / columns - spacing
                    readonly property real cellHeight: Math.min(cellWidth * 1.45, Display.portrait ? (parent.height - 260) / 3 - spacing : (parent.height - spacing) / 2)

                    columns: Display.portrait ? 3 : 5
                    spacing: 36

                    Repeater {
                        model: 9

                        Card {
                            id: card

                            required property int index

                            objectName: "workoutToggle"
                            role: Element.Toggle
                            width: grid.cellWidth
                            height: grid.cellHeight
                            color: checked ? [Theme.coral, Theme.sun, Theme.grass, Theme.ice, Theme.grape][(index * 2) % 5] : Theme.mist
                            textSize: 56

                            Picture {
                                objectName: "workoutImage"
                                anchors.fill: parent
                                anchors.margins: 12
                                opacity: card.checked ? 1 : 0.45
                            }
                        }
                    }
                }
                Button {
                    objectName: "startButton"
                    x: Display.portrait ? (parent.width - width) / 2 : parent.width - width
                    y: Display.portrait ? grid.height + 50 : grid.height - (grid.cellHeight + height) / 2
                    width: Display.portrait ? 760 : grid.cellWidth
                    height: 230
                    text: "Start"
                    icon: Display.portrait || grid.cellWidth > 420 ? "icon:play-fill" : ""
                    color: Theme.grass
                    preferred: true
                }
            }
        }
    }
}
