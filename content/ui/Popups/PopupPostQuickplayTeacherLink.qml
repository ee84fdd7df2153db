import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "GREAT SESSION!"
    icon: "emoji:party-popper"

    Label {
        width: parent.width
        text: "These workouts are saved for your group. Parents who have entered your teacher link code will see them in their dashboard."
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
            preferred: true
        }
    }
}
