import QtQuick
import Kinetra.Kit
import "../Parts"

PopupFrame {
    title: "LINK CODE"
    icon: "emoji:link"

    Label {
        objectName: "groupText"
        width: parent.width
        textFormat: Text.StyledText
    }
    CodePlate {
        labelName: "teacherCode"
    }
    Label {
        objectName: "mailErrorText"
        width: parent.width
        visible: false
        bold: true
        color: Theme.error
    }
    ButtonRow {
        Button {
            objectName: "emailCodeButton"
            text: "Email code"
            color: Theme.ice
        }
        Button {
            objectName: "okayButton"
            text: "Okay"
            preferred: true
        }
    }
}
