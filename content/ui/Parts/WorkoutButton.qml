import QtQuick
import Kinetra.Kit

WorkoutCard {
    Tag {
        objectName: "workoutBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height * 0.6
        visible: false
        color: Theme.ink
        border.color: Theme.sun
        border.width: 8
        icon: "emoji:glowing-star"
        text: "DAILY BONUS"
        textSize: Theme.textSmall
        readable: false
    }
}
