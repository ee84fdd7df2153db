import QtQuick
import Kinetra.Kit
import "../Parts"

// The coach who looks in from the bottom left corner, and his bubble, for HUDCoach.
Item {
    id: root

    readonly property real bubbleWidth: Math.min(1500, width - 480 - Theme.margin)

    anchors.fill: parent

    Item {
        objectName: "coachMount"
        x: 240
        y: root.height - 130
    }
    Item {
        objectName: "coachOrigin"
        x: 240
        y: root.height + 420
    }
    Item {
        objectName: "speechMount"
        x: 480 + root.bubbleWidth / 2
        y: root.height - 130
    }
    Item {
        objectName: "speechOrigin"
        x: 480 + root.bubbleWidth / 2
        y: root.height + 420
    }
    Coach {
        objectName: "coach"
        height: 720
    }
    // The bubble grows up and to the right from this line.
    Item {
        objectName: "speechBubble"
        width: root.bubbleWidth

        SpeechBubble {
            y: -height
            maximumWidth: root.bubbleWidth
            readable: false
        }
    }
}
