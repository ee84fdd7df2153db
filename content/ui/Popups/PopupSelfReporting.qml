pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

PopupFrame {
    preferredWidth: 1500

    // The two steps share one place.
    Item {
        width: parent.width
        height: 700

        Item {
            id: firstStep
            objectName: "firstStep"
            anchors.fill: parent

            Label {
                width: parent.width
                text: "How much did you do?"
                size: Theme.textLarge
            }
            Row {
                y: 140
                spacing: 30

                Repeater {
                    model: [["Not Much", "emoji:turtle", Theme.ice], ["A Lot", "emoji:flexed-biceps", Theme.grass], ["Tons!", "emoji:rocket", Theme.sun]]

                    Card {
                        required property var modelData

                        objectName: "answerButton"
                        width: (firstStep.width - 60) / 3
                        height: 550
                        text: modelData[0]
                        sprite: modelData[1]
                        color: modelData[2]
                        preferred: true
                    }
                }
            }
        }
        Item {
            objectName: "multiplierStep"
            anchors.fill: parent
            visible: false

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                height: 396
                radius: 190
                color: Theme.sun

                Heading {
                    anchors.centerIn: parent
                    text: "×2"
                    size: 220
                    readable: false
                }
            }
            Heading {
                y: 410
                width: parent.width
                text: "DOUBLE POINTS!"
            }
            Label {
                y: 540
                width: parent.width
                text: "Great! You will earn double the play points today, just for being active."
            }
        }
    }
    Item {
        width: parent.width
        height: 1

        Particles {
            objectName: "confetti"
            x: parent.width / 2
            y: -540
        }
    }
}
