import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "ALL DONE FOR TODAY"
    icon: "emoji:spiral-calendar"
    closable: false

    Label {
        objectName: "checkInText"
        width: parent.width
        text: "Come back tomorrow! You have already claimed your steps for the day. Come back tomorrow to do it again!"
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
            preferred: true
        }
    }
}
