import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    // The last light shown, and whether there has been one; the time's look in the last ten seconds.
    property bool red: false
    property bool lit: false
    property bool hurry: false
    // The code makes it pulse in the last seconds.
    property real timeTextSize: 84

    anchors.fill: parent

    Rectangle {
        objectName: "timeBG"
        x: Theme.gap
        y: Theme.gap
        width: 420
        height: 160
        radius: height / 2
        color: root.hurry ? Theme.error : Theme.white
        border.color: Theme.ink
        border.width: 8

        Picture {
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 116
            height: 116
            sprite: "emoji:stopwatch"
        }
        Heading {
            objectName: "time"
            x: 150
            width: parent.width - x - 30
            height: parent.height
            text: "00:00"
            size: root.timeTextSize
            color: root.hurry ? Theme.white : Theme.ink
            spokenName: "Time " + text
            autoSelect: false
            verticalAlignment: Text.AlignVCenter
        }
    }
    GameScore {
        objectName: "scoreBG"
        x: parent.width - width - Theme.gap
        y: Theme.gap
        width: 420
    }
    // The light: a round green "GO" or an eight-sided red "STOP", with its word, below the top row when upright.
    Slab {
        objectName: "light"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.portrait ? 240 : Theme.gap
        width: Display.portrait ? 760 : Math.min(860, parent.width - 2 * 420 - 4 * Theme.gap)
        height: 200
        radius: root.red ? 40 : height / 2
        rim: 12
        color: root.red ? Theme.error : "#17803A"
        visible: root.lit

        Group {
            objectName: "lightWord"
            spokenName: root.red ? "Red Light" : "Green Light"
            // The game says each light as it changes.
            autoSelect: false
        }
        Row {
            anchors.centerIn: parent
            spacing: 24

            Picture {
                width: 150
                height: 150
                sprite: root.red ? "emoji:stop-sign" : "emoji:green-circle"
            }
            Heading {
                height: 150
                size: 104
                color: Theme.white
                text: root.red ? "FREEZE!" : "DANCE!"
                readable: false
            }
        }
    }
    GameCountdown {}
    Item {
        objectName: "coachCorner"
        anchors.fill: parent

        readonly property real coachHeight: Display.portrait ? 600 : 560
        readonly property real bubbleWidth: Math.min(900, width - coachHeight * 2 / 3 - 2 * Theme.margin - 300)

        Item {
            objectName: "coachMount"
            x: Theme.gap + parent.coachHeight / 3
            y: parent.height - parent.coachHeight * 0.28
        }
        Item {
            objectName: "coachOrigin"
            x: Theme.gap + parent.coachHeight / 3
            y: parent.height + parent.coachHeight + 60
        }
        Item {
            objectName: "bubbleMount"
            x: Theme.gap + parent.coachHeight * 2 / 3 + parent.bubbleWidth / 2
            y: parent.height - parent.coachHeight * 0.42
        }
        Coach {
            objectName: "coach"
            height: parent.coachHeight
        }
        // The bubble grows up from this line.
        Item {
            objectName: "speechBubble"
            width: parent.bubbleWidth

            SpeechBubble {
                y: -height
                maximumWidth: parent.width
                textSize: Theme.textLarge
                readable: false
            }
        }
    }
    RoundButton {
        objectName: "danceButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.gap
        width: 300
        color: Theme.sun
        icon: "emoji:woman-dancing"
        spokenName: "Dance"
        autoSelect: false
    }
    PauseButton {}
}
