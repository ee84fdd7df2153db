pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    component NextButton: Button {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
    }

    anchors.fill: parent

    Scenery {
        kind: "paper"
    }
    Item {
        objectName: "header"
        anchors.fill: parent
        visible: false

        TopTitle {
            plain: true
            text: "FITNESS ASSESSMENT"
        }
        AvatarPortrait {
            objectName: "portrait"
            x: parent.width - width - Theme.margin
            y: 48
        }
    }
    Page {
        id: page
        maximumWidth: 2500

        Item {
            objectName: "detailsForm"
            anchors.centerIn: parent
            width: parent.width
            height: card.height + 230
            visible: false

            Panel {
                id: card
                width: parent.width
                height: form.height + 90

                AssessmentDetailsForm {
                    id: form
                    x: 50
                    y: 50
                    width: parent.width - 2 * x
                }
            }
            NextButton {
                objectName: "continueButton"
                anchors.bottom: parent.bottom
                text: "Continue"
            }
        }
        Column {
            objectName: "results"
            anchors.centerIn: parent
            width: parent.width
            spacing: 30
            visible: false

            Label {
                objectName: "resultsInstructions"
                width: parent.width
                text: "Pick an exercise to try, then enter the result. You can skip any."
                color: Theme.slate
            }
            Grid {
                columns: Display.portrait ? 1 : 3
                columnSpacing: Theme.gap

                Repeater {
                    model: [
                        { name: "Push-Ups", unit: "How many?", spoken: "Number of push-ups", picture: "CoachPushup2", color: Theme.coral },
                        { name: "Plank", unit: "Seconds", spoken: "Seconds in plank", picture: "CoachPushup1", color: Theme.sun },
                        { name: "Vertical Jump", unit: "Inches", spoken: "Jump height in inches", picture: "CoachVerticalJump2", color: Theme.grass }
                    ]

                    Item {
                        id: test

                        required property var modelData

                        width: Display.portrait ? page.width : (page.width - 2 * Theme.gap) / 3
                        height: Display.portrait ? Math.min(600, (page.height - 430) / 3) : 830

                        Card {
                            id: toggle
                            objectName: "exerciseToggle"
                            width: Display.portrait && field.visible ? parent.width * 0.44 : parent.width
                            // On a narrow window the field's message takes two lines beneath it.
                            height: Display.portrait ? parent.height - Theme.gap : !field.visible ? 780 : page.width < 2200 ? 474 : 550
                            text: test.modelData.name
                            textSize: Theme.textLarge
                            captionHeight: 130
                            color: test.modelData.color

                            Picture {
                                anchors.fill: parent
                                sprite: "FitnessAssessment/" + test.modelData.picture
                            }
                        }
                        Field {
                            id: field
                            objectName: "resultField"
                            x: Display.portrait ? toggle.width + Theme.gap : 0
                            y: Display.portrait ? (toggle.height - height) / 2 : toggle.height + 20
                            width: parent.width - x
                            visible: false
                            placeholderText: test.modelData.unit
                            spokenName: test.modelData.spoken
                            inputMethodHints: Qt.ImhDigitsOnly
                        }
                    }
                }
            }
            NextButton {
                objectName: "nextButton"
                text: "Next"
            }
        }
    }
    AssessmentExercise {
        objectName: "exercise"
    }
}
