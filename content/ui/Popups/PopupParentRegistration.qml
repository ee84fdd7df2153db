import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "PARENT DASHBOARD"
    icon: "emoji:clipboard"

    Label {
        width: parent.width
        text: "Follow your child's workouts, make activity plans and link to a class. Register once to choose a passcode."
    }
    ButtonRow {
        Button {
            objectName: "registerButton"
            text: "Register"
            preferred: true
        }
    }
}
