import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "PARENTS ONLY"
    icon: "emoji:locked"

    Label {
        objectName: "bodyText"
        width: parent.width
        bold: true
    }
    Field {
        objectName: "passcodeInputField"
        anchors.horizontalCenter: parent.horizontalCenter
        spokenName: "Passcode"
        horizontalAlignment: TextInput.AlignHCenter
        digitsOnly: true
        secret: true
        preferred: true
    }
    ButtonRow {
        Button {
            objectName: "forgotPasscodeButton"
            text: "Forgot it?"
            color: Theme.white
        }
        Button {
            objectName: "signInButton"
            text: "Sign in"
        }
    }
}
