import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    anchors.fill: parent

    Rectangle {
        objectName: "hitPulse"
        anchors.fill: parent
        anchors.margins: -140
        radius: 400
        opacity: 0
        color: "transparent"
        border.color: "#EA2022"
        border.width: 220
    }
    GameHearts {
        x: Theme.gap
        y: Theme.gap
    }
    GameScore {
        x: parent.width - width - Theme.gap
        y: Theme.gap
    }
    Tag {
        objectName: "footballsCaught"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.width < 2200 ? 240 : 66
        icon: "emoji:american-football"
        readable: false
    }
    GameCountdown {}
    RoundButton {
        objectName: "jumpButton"
        x: Theme.gap
        y: parent.height - height - Theme.gap
        width: 300
        color: Theme.sun
        icon: "icon:arrow-fat-up-fill"
        spokenName: "Jump"
        autoSelect: false
    }
    PauseButton {}
}
