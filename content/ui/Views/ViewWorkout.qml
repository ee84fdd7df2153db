pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

// The figure has one part of the screen, and the clock and its company the other: beside it, or above it.
Item {
    id: root

    property bool compound
    readonly property real panelWidth: Display.portrait ? Math.min(1300, height * 0.54) : Math.min(1200, width * 0.47)
    readonly property real panelX: Display.portrait ? (width - panelWidth) / 2 : width / 2 + Math.min(120, width / 2 - panelWidth - Theme.margin)
    readonly property real panelY: Theme.topBar + (Display.portrait ? 40 : 70)
    readonly property real panelHeight: panelWidth * 0.56

    component MainButton: Button {
        x: root.panelX + (root.panelWidth - width) / 2
        y: root.height - height - (Display.portrait ? 80 : 140)
        width: 820
        height: 270
        textSize: 130
        preferred: true
    }

    anchors.fill: parent

    Scenery {
        kind: root.compound ? "stadium" : "hills"
        skyTop: root.compound ? Theme.grape : Theme.sky
        landShare: Display.portrait ? 0.52 : 0.6
    }
    Item {
        id: demonstrator

        readonly property real roomTop: Display.portrait ? root.panelY + root.panelHeight : Theme.topBar - 60
        readonly property real roomBottom: root.height - (Display.portrait && !root.compound ? 330 : 60)

        objectName: "demonstrator"
        x: Display.portrait ? (root.width - width) / 2 : Math.max(20, root.panelX - width - 100)
        y: roomBottom - height - Math.max(0, roomBottom - roomTop - height) * 0.3
        width: Math.min(roomBottom - roomTop, Display.portrait ? root.width : root.panelX - 30)
        height: width
        transformOrigin: Item.Bottom

        CoachFlipBook {
            objectName: "coach"
            anchors.fill: parent
        }
        Item {
            objectName: "avatarFrame"
            anchors.fill: parent

            Group {}
            Avatar {
                objectName: "avatar"
                anchors.fill: parent
                viewWidth: 3
            }
        }
    }
    Item {
        objectName: "workoutHandler"
        anchors.fill: parent
        visible: false

        TopTitle {
            labelName: "workoutText"

            Tag {
                objectName: "workoutBanner"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 22
                color: Theme.ink
                border.color: Theme.sun
                border.width: 8
                icon: "emoji:glowing-star"
                text: "DAILY BONUS"
                textSize: Theme.textSmall
            }
        }
        WorkoutStars {
            id: stars
            objectName: "starsBG"
            x: root.panelX
            y: root.panelY
            width: root.panelWidth
        }
        WorkoutTimer {
            labelName: "timerText"
            anchors.horizontalCenter: stars.horizontalCenter
            y: stars.y + stars.height + Theme.gap
            width: root.panelWidth * (Display.portrait ? 0.86 : 0.94)
        }
        MainButton {
            objectName: "startButton"
            text: "Start"
            icon: "icon:play-fill"
        }
        MainButton {
            objectName: "stopButton"
            visible: false
            text: "Stop"
            icon: "icon:stop-fill"
            color: Theme.coral
        }
        Particles {
            objectName: "starsConfetti"
            sprite: "kit/Sparkle"
            colors: [Theme.sun, Theme.white]
            burst: 28
            size: 90
            endSize: 20
            lifeSpan: 1
        }
        VictoryLapOverlay {
            objectName: "overlay"
            x: Theme.margin
            y: demonstrator.y + (demonstrator.height - height) / 2
            width: (Display.portrait ? root.width : root.panelX) - 2 * x
        }
    }
    Item {
        id: run

        property real progress

        objectName: "compoundWorkoutHandler"
        anchors.fill: parent
        visible: false

        Item {
            x: root.panelX
            y: Display.portrait ? root.panelY : (root.height - height) / 2
            width: root.panelWidth
            height: root.panelHeight + (Display.portrait ? 0 : 120)

            Rectangle {
                width: parent.width
                height: 210
                radius: height / 2
                color: Theme.ink
                border.color: Theme.white
                border.width: Theme.rim

                Heading {
                    objectName: "compoundWorkoutText"
                    anchors.fill: parent
                    anchors.leftMargin: 70
                    anchors.rightMargin: 70
                    size: 124
                    color: Theme.white
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                }
            }
            WorkoutTimer {
                id: segmentTimer
                objectName: "workoutPortion"
                labelName: "segmentTimerText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 250
                width: parent.width * 0.94
                visible: false
            }
            Slab {
                objectName: "countdownPortion"
                anchors.fill: segmentTimer
                radius: segmentTimer.radius
                color: Theme.sun
                visible: false

                Heading {
                    x: 40
                    width: parent.width * 0.48
                    height: parent.height
                    text: "GET\nREADY"
                    size: parent.width * 0.125
                    lineHeight: 0.9
                }
                Heading {
                    objectName: "countdownText"
                    x: parent.width * 0.5
                    width: parent.width * 0.46
                    height: parent.height
                    size: parent.width * 0.31
                }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            width: Math.min(1400, root.width - 560)
            height: 156
            radius: height / 2

            Bar {
                x: 44
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 420
                fillAmount: run.progress
                fillColor: Theme.grass
            }
            Heading {
                objectName: "overallTimerText"
                x: parent.width - width - 30
                width: 340
                height: parent.height
            }
        }
    }
    GreatJobPanel {
        objectName: "greatJobPanel"
    }
    Item {
        objectName: "endOfWorkoutHandler"
        anchors.fill: parent
        visible: false

        Group {
            barInReach: true
        }

        PopupFrame {
            title: "GREAT TEAMWORK!"
            closable: false

            Picture {
                width: parent.width
                height: 460
                sprite: "emoji:trophy"
            }
            Label {
                objectName: "endText"
                width: parent.width
                text: "You kept moving right to the end."
            }
            ButtonRow {
                Button {
                    objectName: "emailResultsButton"
                    text: "Email Results"
                    icon: "icon:envelope-simple"
                    color: Theme.white
                }
                Button {
                    objectName: "okButton"
                    text: "Okay"
                    preferred: true
                }
            }
        }
        Particles {
            objectName: "confetti"
            x: parent.width / 2
            y: parent.height * 0.35
            burst: 120
            speed: 1700
        }
    }
}
