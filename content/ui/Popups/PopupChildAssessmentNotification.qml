import QtQuick
import Kinetra.Kit

PopupFrame {
    icon: "emoji:wrapped-gift"

    Label {
        width: parent.width
        text: "Ask a parent to do a fitness assessment with you. It is in the parent dashboard, and a new costume is waiting at the end."
    }
    ButtonRow {
        Button {
            objectName: "okButton"
            text: "Okay"
            preferred: true
        }
    }
}
