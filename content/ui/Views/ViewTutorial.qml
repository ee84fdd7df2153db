import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property string game: "Tag"
    // Set by the code: false where the game is played in one lane, as with a screen reader.
    property bool lanes: true
    readonly property var lessons: ({
            "Tag": [lanes ? ["Tilt, or use the arrows, to change lanes.", "emoji:left-right-arrow", "PointLeft", "Point"]
                          : ["Run straight ahead and listen for Jump or Duck.", "emoji:ear", "PointLeft", "Point"],
                    ["Tap or press Space to jump and duck.", "emoji:backhand-index-pointing-up", "Crouch", "Cheer"]],
            "RedLightGreenLight": [["Green light: shake, tap or press Space to dance!", "emoji:green-circle", "Cheer", "Wave"],
                                   ["Red light: freeze and hold very still!", "emoji:stop-sign", "Whistle", "Idle"]],
            "Catch": [["Shake or press Space to jump for the footballs.", "emoji:american-football", "Crouch", "Cheer"],
                      lanes ? ["Tap a side, or use the arrows, to move. Dodge the balloons!", "emoji:droplet", "PointLeft", "Point"]
                            : ["Balloons fly over you: listen for Jump!", "emoji:ear", "PointLeft", "Point"]]
        })[game]

    anchors.fill: parent

    GameBackdrop {
        game: root.game
    }
    GameLogo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.portrait && root.height > 2400 ? 130 : 30
        width: Display.portrait && root.height > 2400 ? 900 : 700
        game: root.game
    }
    Page {
        id: page

        // Beside the film in landscape, as high as half of it; worked out from the page so that turning the screen
        // never makes the film and the panels wait on each other.
        readonly property real videoWidth: Display.portrait ? Math.min(width, (height - 2 * panelHeight - 380) * 1.5) : width * 0.53
        readonly property real panelHeight: Display.portrait ? Math.min(380, root.height * 0.14) : (width * 0.53 / 1.6 + 30 - Theme.gap) / 2

        maximumWidth: 2500

        Grid {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Display.portrait ? -60 : -90
            columns: Display.portrait ? 1 : 2
            spacing: Theme.gap
            horizontalItemAlignment: Grid.AlignHCenter

            Panel {
                id: video
                objectName: "videoArea"
                z: 1
                width: page.videoWidth
                height: width / 1.6 + 30

                Group {}
                Film {
                    objectName: "film"
                    anchors.fill: parent
                    anchors.margins: 24
                }
                Rectangle {
                    anchors.fill: parent
                    radius: video.radius
                    color: "transparent"
                    border.color: Theme.white
                    border.width: 26
                }
            }
            Column {
                width: Display.portrait ? page.width : page.width - video.width - Theme.gap
                spacing: Theme.gap

                TutorialPanel {
                    id: first
                    width: parent.width
                    height: page.panelHeight
                    lesson: root.lessons[0]
                    textSize: Math.min(fittedSize, second.fittedSize)
                }
                TutorialPanel {
                    id: second
                    width: parent.width
                    height: page.panelHeight
                    lesson: root.lessons[1]
                    offset: 0.5
                    textSize: Math.min(fittedSize, first.fittedSize)
                }
            }
        }
        Button {
            objectName: "playButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 720
            height: 210
            text: "Play"
            textSize: Theme.textTitle
            icon: "icon:play-fill"
            preferred: true
        }
    }
}
