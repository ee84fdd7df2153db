import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property string game: "Tag"
    readonly property real choicesCentre: height * (Display.portrait ? 0.57 : 0.7)

    anchors.fill: parent

    GameBackdrop {
        game: root.game
    }
    GameLogo {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.portrait ? root.height * 0.2 - 100 : 70
        width: 1240
        game: root.game
    }
    Tag {
        objectName: "header"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (logo.y + logo.height + root.choicesCentre - 290 - height) / 2
        color: Theme.ink
        textSize: Theme.textLarge
    }
    Row {
        objectName: "difficultySelect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.choicesCentre - height / 2
        spacing: Display.portrait ? Theme.gap : 70
    }
    Row {
        objectName: "modeSelect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.choicesCentre - height / 2
        spacing: 70

        Card {
            objectName: "tryButton"
            width: 580
            height: 620
            color: Theme.grass
            text: "Try It"
            textSize: Theme.textLarge
            sprite: "emoji:seedling"
        }
        Card {
            objectName: "beginnerButton"
            width: 580
            height: 620
            color: Theme.grass
            text: "Beginner"
            textSize: Theme.textLarge
            sprite: "emoji:seedling"
        }
        DifficultyButton {
            objectName: "challengeButton"
            width: 580
            height: 620
            level: 3
            text: "Challenge"
            sprite: "emoji:trophy"
            preferred: true
        }
    }
    ConfettiShower {}
}
