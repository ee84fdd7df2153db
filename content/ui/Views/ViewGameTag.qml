import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property bool warnsOfJump: true
    property real playerProgress: 0
    property real opponentProgress: 0

    anchors.fill: parent

    GameHearts {
        x: Theme.gap
        y: Theme.gap
    }
    GameScore {
        id: score
        x: parent.width - width - Theme.gap
        y: Theme.gap
    }
    PointsPopup {
        anchors.horizontalCenter: score.horizontalCenter
        y: score.y + score.height + 10
    }
    RaceMeter {
        objectName: "progressMeter"
        x: Theme.gap
        y: Display.portrait ? 420 : 360
        height: Display.portrait ? 1000 : 700
        player: root.playerProgress
        opponent: root.opponentProgress
    }
    Slab {
        objectName: "warningPrompt"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.portrait ? parent.height * 0.22 : 150
        width: 620
        height: 220
        radius: height / 2
        opacity: 0
        color: root.warnsOfJump ? Theme.sun : Theme.grape

        Row {
            anchors.centerIn: parent
            spacing: 20

            Picture {
                width: 140
                height: 140
                sprite: "icon:hand-tap-fill"
                color: Theme.ink
            }
            Heading {
                height: 140
                size: 116
                text: root.warnsOfJump ? "JUMP!" : "DUCK!"
                readable: false
            }
        }
    }
    Item {
        objectName: "steering"
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Display.portrait ? Theme.gap : 290
        anchors.bottomMargin: Display.portrait ? 290 : Theme.gap

        SteerPad {
            objectName: "steerLeft"
            x: Display.portrait ? 0 : 250
            anchors.bottom: parent.bottom
            icon: "icon:arrow-fat-left-fill"
        }
        SteerPad {
            objectName: "steerRight"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            icon: "icon:arrow-fat-right-fill"
        }
    }
    GameCountdown {}
    Button {
        objectName: "restartButton"
        anchors.centerIn: parent
        text: "Restart"
        visible: false
    }
    PauseButton {}
}
