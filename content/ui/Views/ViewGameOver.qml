pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property string game: "Tag"
    property string outcome
    // The scores and the meters stand beside the avatar, or above and below it.
    readonly property real columnWidth: Math.min(1380, Display.portrait ? width : width * 0.63)
    readonly property real columnCentre: width * (Display.portrait ? 0.5 : 0.65)

    anchors.fill: parent

    GameBackdrop {
        landShare: Display.portrait ? 0.82 : 0.62
        game: root.game
    }
    GameLogo {
        id: logo
        x: root.columnCentre - width / 2
        y: Display.portrait ? root.height * 0.1 - 140 : 50
        width: 900
        game: root.game
    }
    Slab {
        objectName: "initialPanel"
        x: root.columnCentre - width / 2
        y: scores.y
        width: root.columnWidth - 60
        height: scores.height
        color: Theme.sun

        Heading {
            anchors.fill: parent
            anchors.margins: Theme.gap
            text: root.outcome
            size: 140
            fontSizeMode: Text.Fit
        }
    }
    Row {
        id: scores
        objectName: "gameOverPanel"
        x: root.columnCentre - width / 2
        y: logo.y + logo.height + Theme.gap
        height: 280
        spacing: Theme.gap

        ScoreBar {
            objectName: "upperBar"
        }
        ScoreBar {
            objectName: "lowerBar"
            color: Theme.sun
        }
        ScoreBar {
            objectName: "midBar"
            width: 760
            color: Theme.sun
        }
    }
    Pressable {
        id: figure
        objectName: "avatarButton"
        x: Display.portrait ? (root.width - width) / 2 : 20
        y: Display.portrait ? scores.y + scores.height + 10 : 200
        width: Display.portrait ? Math.min(root.width, height * 1.2) : root.columnCentre - root.columnWidth / 2 - 20
        height: Display.portrait ? header.y - y : root.height - 290
        spokenName: "Your avatar"
        spokenDescription: "Celebrates with a burst of confetti"
        autoSelect: false

        Avatar {
            objectName: "avatar"
            anchors.fill: parent
        }
        Particles {
            objectName: "avatarConfetti"
            anchors.centerIn: parent
            spread: 50
            speed: 1400
        }
    }
    Tag {
        id: header
        objectName: "header"
        x: root.columnCentre - width / 2
        y: stage.y - height - 30
        color: Theme.ink
        textSize: 84
    }
    Item {
        id: stage
        x: root.columnCentre - width / 2
        y: root.height - height - (Display.portrait ? root.height * 0.1 - 140 : 70)
        width: root.columnWidth
        height: 470

        ProgressBar {
            objectName: "ProgressBar"
            anchors.centerIn: parent
            width: parent.width - 80
        }
        Item {
            objectName: "skillFlow"
            anchors.fill: parent

            Repeater {
                model: 3

                SkillMeter {
                    required property int index

                    objectName: "skillMeter"
                    x: (stage.width - width) / 2 + (index - 1) * (width + 30)
                    width: 390
                }
            }
        }
        Item {
            objectName: "meterSpotlight"
            anchors.centerIn: parent
        }
        Button {
            objectName: "okayButton"
            anchors.centerIn: parent
            width: 720
            height: 230
            text: "OK"
            textSize: 120
            spokenName: "Okay"
            preferred: true
        }
    }
    Tag {
        objectName: "danceNotice"
        x: Math.max(Theme.gap, figure.x + (figure.width - width) / 2)
        y: Display.portrait ? header.y - height - 20 : root.height - height - Theme.gap
        color: Theme.grape
        icon: "emoji:mirror-ball"
        text: "New dance!"
        spokenName: "New dance unlocked"
        textSize: Theme.textLarge
    }
    ConfettiShower {}
}
