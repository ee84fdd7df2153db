import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    anchors.fill: parent

    Scenery {
        kind: "stadium"
    }
    Coach {
        id: coach
        objectName: "coachImage"
        x: Display.portrait ? (root.width - width) / 2 : root.width / 2 - width - 180
        y: root.height - height - (Display.portrait ? 340 : 110)
        height: Display.portrait ? Math.min(1400, root.height - 1050) : 1100
        transformOrigin: Item.Bottom
        pose: "Wave"
    }
    SpeechBubble {
        id: speech
        objectName: "coachSpeech"
        x: Display.portrait ? (root.width - width) / 2 : root.width / 2 - 140
        y: Display.portrait ? coach.y - height - 20 : 340
        text: "Hey, I'm your coach! Play, move and earn points to win new costumes."
        textSize: Theme.textLarge
    }
    Button {
        objectName: "coachButton"
        anchors.horizontalCenter: speech.horizontalCenter
        y: root.height - height - (Display.portrait ? 110 : 240)
        width: 700
        text: "Let's go!"
        preferred: true
    }
}
