import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "DELETE ALL PLAYERS?"
    icon: "emoji:wastebasket"

    Label {
        width: parent.width
        text: "Every player on this device will be lost for good, with their costumes, points, history, plans and class links. Workouts not yet sent to a class are lost too."
    }
    Label {
        width: parent.width
        text: "Your passcode and any teacher groups stay."
    }
    ButtonRow {
        Button {
            objectName: "noButton"
            text: "Keep them"
            color: Theme.white
            preferred: true
        }
        Button {
            objectName: "yesButton"
            text: "Delete all"
            color: Theme.coral
        }
    }
}
