import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "FITNESS ASSESSMENT"
    icon: "emoji:clipboard"
    preferredWidth: 1700

    Label {
        width: parent.width
        text: "In about ten minutes, you and your child try three exercises and answer three questions. You need some floor, a wall and a tape measure.\n\nThis is not medical advice. Stop if anything hurts."
    }
    ButtonRow {
        Button {
            objectName: "continueButton"
            text: "Begin"
            preferred: true
        }
    }
}
