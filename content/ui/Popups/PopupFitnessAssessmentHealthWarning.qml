import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "IT'S A LITTLE SOON"
    icon: "emoji:hourglass-not-done"
    preferredWidth: 1600

    Label {
        width: parent.width
        text: "The last assessment was less than six months ago. Fitness grows slowly, so you will see more of a change if you wait."
    }
    ButtonRow {
        Button {
            objectName: "disregardButton"
            text: "Start Anyway"
            color: Theme.white
        }
        Button {
            objectName: "remindMeButton"
            text: "Remind Me Later"
            preferred: true
        }
    }
}
