import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "ASSESSMENT COMPLETE!"
    icon: "emoji:sports-medal"

    Label {
        width: parent.width
        text: "The results are in your dashboard. Come back in six months to see what has changed. Now pass the screen to your child: there is a present to open!"
    }
    ButtonRow {
        Button {
            objectName: "continueButton"
            text: "Open It"
            preferred: true
        }
    }
}
