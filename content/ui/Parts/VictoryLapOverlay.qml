pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// For OverlayAnimationHandler. It leaves the clock and Stop in sight.
Item {
    id: root

    height: 660
    visible: false

    Rectangle {
        id: band
        objectName: "band"
        anchors.fill: parent
        radius: 90
        color: "#F0013368"
        border.color: Theme.sun
        border.width: Theme.rim

        Column {
            anchors.centerIn: parent

            Heading {
                width: band.width
                text: "VICTORY LAP!"
                size: Math.min(260, root.width * 0.14)
                color: Theme.sun
                readable: false
            }
            Heading {
                x: 120
                width: band.width - 2 * x
                text: "Keep moving for bonus play points"
                color: Theme.white
                readable: false
            }
        }
    }
    Repeater {
        model: 14

        Picture {
            required property int index

            objectName: "sparkle"
            x: root.width * (index + 0.5) / 14 - width / 2
            y: (index % 2 ? root.height + 30 : -30) + (index * 53 % 7 - 3) * 18 - height / 2
            width: 380
            height: width
            sprite: "kit/Sparkle"
            color: index % 3 ? Theme.sun : Theme.white
        }
    }
}
