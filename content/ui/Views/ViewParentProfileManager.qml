import QtQuick
import Kinetra.Kit
import "../Parts"

GrownUpsPage {
    title: "Manage Profiles"
    maximumWidth: 2900

    Grid {
        id: halves

        readonly property bool sideBySide: width > 2200

        width: parent.width
        columns: sideBySide ? 2 : 1
        spacing: Theme.gap

        SectionCard {
            width: halves.sideBySide ? 1060 : halves.width
            height: halves.sideBySide ? Math.max(implicitHeight, actions.height) : implicitHeight
            title: "Players"
            icon: "emoji:child"

            Hint {
                text: players.playerCount > 0 ? "Choose a player to set a nickname."
                                              : "No players yet. Let your child create one, or transfer them from another device."
            }
            PlayerRow {
                id: players
                objectName: "players"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: parent.width > 1700 ? 6 : 3
                slotWidth: 270
            }
        }
        Column {
            id: actions
            width: halves.sideBySide ? halves.width - 1060 - Theme.gap : halves.width
            spacing: Theme.gap

            SectionCard {
                title: "Link to a class"
                icon: "emoji:school"

                Hint {
                    text: "With a teacher's code, class workouts show up in your dashboard."
                }
                Row {
                    spacing: 30
                    bottomPadding: code.error ? code.messageHeight - 20 : 0

                    Field {
                        id: code
                        objectName: "inputField"
                        width: actions.width - 100 - submit.width - 30
                        placeholderText: "Teacher link code"
                    }
                    Button {
                        id: submit
                        objectName: "submitButton"
                        width: 380
                        text: "Submit"
                        textSize: Theme.textBody
                    }
                }
            }
            SectionCard {
                title: "Player data"
                icon: "emoji:floppy-disk"

                ButtonRow {
                    Button {
                        objectName: "transferButton"
                        text: "Transfer data"
                        color: Theme.ice
                        textSize: Theme.textBody
                    }
                    Button {
                        objectName: "deleteButton"
                        text: "Delete data"
                        color: Theme.coral
                        textSize: Theme.textBody
                    }
                }
            }
        }
    }
}
