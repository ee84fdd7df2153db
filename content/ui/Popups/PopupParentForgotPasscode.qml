import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "ENTER YOUR ZIP CODE"
    icon: "emoji:old-key"

    Label {
        objectName: "bodyText"
        width: parent.width
    }
    Field {
        objectName: "zipCodeInputField"
        anchors.horizontalCenter: parent.horizontalCenter
        placeholderText: "ZIP code"
        horizontalAlignment: TextInput.AlignHCenter
        digitsOnly: true
        preferred: true
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
        }
    }
}
