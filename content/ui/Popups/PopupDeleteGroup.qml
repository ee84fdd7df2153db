import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "DELETE GROUP"
    icon: "emoji:wastebasket"

    Label {
        objectName: "groupText"
        width: parent.width
        textFormat: Text.StyledText
    }
    Label {
        width: parent.width
        text: "Its link code will stop working, and sessions not yet sent are lost."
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
            text: "Delete"
            color: Theme.coral
        }
    }
}
