import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property bool editing
    property int groupCount

    anchors.fill: parent

    GrownUpsPage {
        visible: !root.editing
        title: "Select a Group"
        maximumWidth: 2000
        footer: ButtonRow {
            Button {
                objectName: "createNewGroupButton"
                width: Display.portrait ? 500 : 620
                text: "New group"
                icon: Display.portrait ? "" : "icon:plus"
                color: Theme.ice
                preferred: root.groupCount === 0
            }
            Button {
                objectName: "skipButton"
                width: Display.portrait ? 360 : 460
                text: "Skip"
                spokenName: "Skip, and play without a group"
                color: Theme.white
            }
            Button {
                objectName: "playButton"
                width: 440
                text: "Play"
                icon: "icon:play-fill"
                color: Theme.grass
            }
        }

        SectionCard {
            visible: root.groupCount === 0
            title: "No groups yet"
            icon: "emoji:school"

            Hint {
                text: "Create a group to get a link code for your class. Parents who enter it see the class's workouts in their own dashboard."
            }
            Hint {
                text: "Or choose Skip to run a session without a group."
            }
        }
        Column {
            objectName: "groupList"
            width: parent.width
            spacing: 24
        }
    }
    GrownUpsPage {
        visible: root.editing
        title: "Edit Group"
        maximumWidth: 2200
        footer: ButtonRow {
            Button {
                objectName: "deleteGroupButton"
                text: "Delete"
                icon: "icon:trash"
                color: Theme.coral
            }
            Button {
                objectName: "saveGroupButton"
                text: "Save"
                icon: "icon:check"
            }
        }

        SectionCard {
            title: "Group details"
            icon: "emoji:school"

            CaptionedField {
                width: parent.width
                caption: "Group name"
                field.objectName: "groupNameInputField"
                field.maximumLength: 60
                field.preferred: true
            }
            Grid {
                id: details

                readonly property real cellWidth: (width + spacing) / columns - spacing

                width: parent.width
                columns: Display.portrait ? 1 : 2
                spacing: 40

                Column {
                    width: details.cellWidth
                    spacing: 12

                    Label {
                        x: 20
                        text: "School level"
                        size: 56
                        bold: true
                        readable: false
                    }
                    Dropdown {
                        objectName: "groupSchoolLevelDropdown"
                        width: parent.width
                        spokenName: "School level"
                        firstIsPrompt: true
                        options: ["Choose a level", "Elementary School", "Middle School", "High School", "Other"]

                        Rectangle {
                            anchors.fill: parent
                            visible: levelError.visible
                            radius: 44
                            color: "transparent"
                            border.color: Theme.error
                            border.width: 12
                        }
                    }
                    Label {
                        id: levelError
                        objectName: "selectGroupLevelErrorText"
                        x: 20
                        text: "Please choose a school level."
                        size: 56
                        bold: true
                        color: Theme.error
                    }
                }
                Column {
                    width: details.cellWidth
                    spacing: 12

                    Label {
                        x: 20
                        text: "Teacher link code"
                        size: 56
                        bold: true
                    }
                    CodePlate {
                        labelName: "teacherLinkCodeText"
                    }
                }
            }
            Label {
                objectName: "saveErrorText"
                width: parent.width
                bold: true
                color: Theme.error
            }
        }
    }
    LoadingSpinner {
        objectName: "spinner"
    }
}
