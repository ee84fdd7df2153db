import QtQuick
import Kinetra.Kit

// Every widget of the kit on one page, for the gallery and the engine's tests.
Item {
    id: root
    anchors.fill: parent

    Scenery {}
    ScrollView {
        objectName: "scroll"
        anchors.fill: parent
        contentHeight: flow.height

        Flow {
            id: flow
            width: root.width
            padding: Theme.margin
            spacing: Theme.gap + 10

            Button {
                objectName: "play"
                text: "Play"
            }
            Button {
                objectName: "stop"
                text: "Stop"
                icon: "icon:hand-palm"
                color: Theme.coral
            }
            Button {
                text: "Later"
                interactable: false
            }
            RoundButton {
                icon: "icon:gear-six-fill"
                spokenName: "Settings"
            }
            Choice {
                text: "5 min"
                checked: true
            }
            Choice {
                text: "10 min"
            }
            Card {
                text: "Workouts"
                sprite: "emoji:flexed-biceps"
                color: Theme.coral
                height: 540
                checked: true
            }
            Panel {
                width: 900
                height: 540

                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    Field {
                        objectName: "nickname"
                        width: 780
                        placeholderText: "Nickname"
                    }
                    Dropdown {
                        objectName: "level"
                        width: 780
                        spokenName: "School level"
                        options: ["Elementary", "Middle", "High"]
                    }
                }
            }
            Panel {
                width: 1080
                height: 540

                Field {
                    x: 60
                    y: 50
                    width: 960
                    spokenName: "Passcode"
                    placeholderText: "4 to 8 digits"
                    error: true
                    errorText: "That is not the passcode."
                }
                Toggle {
                    x: 60
                    y: 320
                    width: 960
                    text: "Music"
                    icon: "emoji:musical-notes"
                    checked: true
                }
            }
            Stage {
                objectName: "stage"
                width: 560
                height: 520
            }
            Ring {
                fillAmount: 0.65

                Particles {
                    objectName: "confetti"
                    anchors.centerIn: parent
                }
            }
            Column {
                spacing: 20

                Bar {
                    objectName: "bar"
                    width: 700
                    fillAmount: 0.6
                }
                Slider {
                    objectName: "slider"
                    width: 700
                    spokenName: "Speed"
                    value: 0.3
                }
                PageDots {
                    count: 4
                    current: 1
                }
            }
            Column {
                spacing: Theme.gap

                SpeechBubble {
                    text: "Good morning! Ready to move?"
                    maximumWidth: 760
                }
                Tag {
                    objectName: "score"
                    text: "1,250"
                    icon: "emoji:star"
                }
            }
        }
    }
}
