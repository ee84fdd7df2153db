import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "New Achievement!"
    closable: false
    preferredWidth: 1300

    Picture {
        width: parent.width
        height: 520
        sprite: "Common/AchievementBurst"

        Picture {
            anchors.centerIn: parent
            width: 320
            height: width
            sprite: "emoji:trophy"
        }
    }
    Label {
        width: parent.width
        text: "You earned a new medal! Go to your profile to see it."
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
        }
    }
}
