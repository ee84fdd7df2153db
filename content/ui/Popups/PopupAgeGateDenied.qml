import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "WE'RE SORRY"
    icon: "emoji:locked"
    closable: false

    Label {
        objectName: "detailText"
        width: parent.width
        text: "This part of the app is for grown-ups."
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
            preferred: true
        }
    }
}
