import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "REMOVE TEACHER LINK?"
    icon: "emoji:link"

    Label {
        width: parent.width
        text: "Class workouts will no longer show up for this player. You will need the teacher's code to link again."
    }
    ButtonRow {
        Button {
            objectName: "noButton"
            text: "Keep it"
            color: Theme.white
            preferred: true
        }
        Button {
            objectName: "yesButton"
            text: "Remove"
            color: Theme.coral
        }
    }
}
