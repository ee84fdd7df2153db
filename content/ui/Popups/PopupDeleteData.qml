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
        text: "Your passcode, teacher groups and class links stay. Workouts not yet sent to a class are still sent."
    }
    Label {
        objectName: "errorText"
        width: parent.width
        visible: false
        bold: true
        color: Theme.error
        text: "Nothing was deleted: this device could not save the change. Make some space on it and try again."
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
