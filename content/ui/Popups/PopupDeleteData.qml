import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "DELETE ALL PLAYERS?"
    icon: "emoji:wastebasket"

    Label {
        width: parent.width
        text: "Every player on this device will be deleted for good, with their costumes, points, history and plans."
    }
    Label {
        width: parent.width
        text: "Your passcode and any teacher groups stay. So do the class links: a new player in the same place joins the same class. Workouts not yet sent to a class are still sent."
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
