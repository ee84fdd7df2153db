import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "ACTIVITY PLAN CREATED"
    icon: "emoji:spiral-calendar"

    Label {
        width: parent.width
        text: "It is waiting on the home screen of each child you chose. Finishing it earns 6000 play points."
    }
    ButtonRow {
        Button {
            objectName: "continueButton"
            text: "Okay"
            preferred: true
        }
    }
}
