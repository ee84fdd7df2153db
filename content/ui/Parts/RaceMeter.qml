import QtQuick
import Kinetra.Kit

// How far the two runners have come, from 0 at the bottom to 1 at the flag.
Item {
    id: root

    property real player: 0
    property real opponent: 0
    readonly property real travel: height - playerIcon.height

    width: 230

    Rectangle {
        anchors.centerIn: parent
        width: 52
        height: root.travel + width
        radius: width / 2
        color: Theme.ink
        border.color: Theme.white
        border.width: 8

        Rectangle {
            x: 8
            y: parent.height - height - 8
            width: 36
            height: width + root.travel * Math.min(1, root.player)
            radius: width / 2
            color: Theme.sun
        }
    }
    Picture {
        x: root.width / 2 - 24
        y: -56
        width: 120
        height: 120
        sprite: "emoji:chequered-flag"
    }
    AvatarPortrait {
        objectName: "opponentIcon"
        x: root.width - width
        y: Math.round(root.travel * (1 - root.opponent)) + 14
        width: 122
        height: 122
    }
    AvatarPortrait {
        id: playerIcon
        objectName: "playerIcon"
        y: Math.round(root.travel * (1 - root.player))
        width: 150
        height: 150
    }
}
