import QtQuick
import Kinetra.Kit
import "../Parts"

PopupFrame {
    title: "YOUR PASSCODE"
    icon: "emoji:unlocked"

    CodePlate {
        labelName: "passcodeText"
    }
    Label {
        width: parent.width
        text: "Keep it somewhere your child will not look."
    }
    ButtonRow {
        Button {
            objectName: "continueButton"
            text: "Continue"
            preferred: true
        }
    }
}
