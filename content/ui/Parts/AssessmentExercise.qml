import QtQuick
import Kinetra.Kit

// For AssessmentExercise: the coach, and with him the instructions or the clock.
Item {
    id: root

    // Set by the code.
    property int exercise
    property int page

    readonly property string title: ["PUSH-UPS", "PLANK", "VERTICAL JUMP"][exercise]
    readonly property var frames: [
        ["FitnessAssessment/CoachPushup1", "FitnessAssessment/CoachPushup2"],
        ["FitnessAssessment/CoachPushup1"],
        ["FitnessAssessment/CoachVerticalJump1", "FitnessAssessment/CoachVerticalJump2"]
    ][exercise]
    readonly property var pages: [
        [
            "Your child starts on hands and toes, with hands under the shoulders and the body in a straight line.",
            "They bend their elbows until the chest is near the floor, then push back up. That is one.",
            "Count the push-ups until your child needs a rest or their hips sag. Then press Finish and type the number."
        ],
        [
            "Your child gets on hands and toes, with arms straight and hands under the shoulders.",
            "They hold the body straight from head to heels, and keep breathing.",
            "Press Start when they are in place, and Finish when a knee touches down. The seconds are filled in for you."
        ],
        [
            "Your child stands beside a wall and reaches up with feet flat. Mark the highest spot they touch.",
            "They bend their knees, swing their arms, jump and touch the wall as high as they can. Allow three tries.",
            "Measure from the first mark to the highest touch. Then press Finish and type the inches."
        ]
    ][exercise]
    readonly property string reminder: ["Count each push-up.", "Hold it straight and steady.", "Three tries. The best one counts."][exercise]

    anchors.fill: parent
    visible: false

    TopTitle {
        plain: true
        text: root.title
    }
    Page {
        maximumWidth: 2500

        Rectangle {
            id: stage
            x: Display.portrait ? (parent.width - width) / 2 : 0
            y: Display.portrait ? Math.max(0, (parent.height - height - side.height) / 3) : (parent.height - height) / 2
            width: Display.portrait ? Math.min(parent.width, parent.height - side.height - Theme.gap) : Math.min(parent.height, parent.width * 0.42)
            height: width
            radius: Theme.radius
            color: Theme.ice

            CoachFlipBook {
                objectName: "coach"
                anchors.fill: parent
            }
        }
        Item {
            id: side
            x: Display.portrait ? 0 : stage.width + Theme.margin
            y: Display.portrait ? stage.y + stage.height + Theme.gap : (parent.height - height) / 2
            width: parent.width - x
            height: Display.portrait ? 920 : 1000

            Item {
                objectName: "instructionGroup"
                anchors.fill: parent

                Panel {
                    width: parent.width
                    height: parent.height - 240

                    Label {
                        objectName: "pageText"
                        x: 60
                        y: 30
                        width: parent.width - 2 * x
                        height: parent.height - 250
                        size: Theme.textLarge
                        fontSizeMode: Text.Fit
                    }
                    RoundButton {
                        objectName: "pageUpButton"
                        x: 40
                        y: parent.height - 226
                        icon: "icon:caret-up"
                        color: Theme.ice
                        spokenName: "Previous Step"
                    }
                    PageDots {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 154
                        count: root.pages.length
                        current: root.page
                    }
                    RoundButton {
                        objectName: "pageDownButton"
                        x: parent.width - width - 40
                        y: parent.height - 226
                        icon: "icon:caret-down"
                        color: Theme.ice
                        spokenName: "Next Step"
                    }
                }
                Button {
                    objectName: "startButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 640
                    text: "Start"
                    icon: "icon:play-fill"
                }
            }
            Item {
                objectName: "timerGroup"
                anchors.fill: parent

                WorkoutTimer {
                    id: timer
                    labelName: "workoutTimer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 70
                    width: Math.min(1100, parent.width)
                }
                Label {
                    y: timer.y + timer.height + Theme.gap
                    width: parent.width
                    text: root.reminder
                    size: Theme.textLarge
                }
                Button {
                    objectName: "finishButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 640
                    text: "Finish"
                    icon: "icon:flag-checkered"
                    color: Theme.coral
                }
            }
        }
    }
}
