import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    // On a narrow landscape screen the coach's bubble reaches the middle, so the figure stands smaller and higher.
    readonly property bool narrow: !Display.portrait && width < 2400
    readonly property real figureSize: Display.portrait ? 1400 : narrow ? 900 : 1040

    component Gift: Item {
        width: 660
        height: 780
        transformOrigin: Item.Bottom

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 600
            height: 450
            sprite: "Common/GiftBox"
        }
        Picture {
            objectName: "lid"
            width: 660
            height: 360
            sprite: "Common/GiftLid"
        }
    }

    anchors.fill: parent

    Item {
        id: centre
        x: root.width / 2
        y: root.height * (Display.portrait ? 0.45 : root.narrow ? 0.49 : 0.53)
    }
    Picture {
        objectName: "lightRays"
        anchors.centerIn: centre
        width: 1900
        height: width
        sprite: "Common/LightRays"
    }
    Gift {
        objectName: "closedBox"
        anchors.centerIn: centre
    }
    Gift {
        objectName: "explodingBox"
        anchors.centerIn: centre
    }
    Item {
        id: prize
        objectName: "prize"
        anchors.centerIn: centre
        width: root.figureSize
        height: width

        Avatar {
            objectName: "avatar"
            anchors.fill: parent
        }
        Tag {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height - 90
            text: "NEW COSTUME!"
            textSize: Theme.textLarge
            color: Theme.sun
            border.color: Theme.white
            border.width: Theme.rim
        }
        Heading {
            objectName: "costumeName"
            y: -80
            width: parent.width
            color: Theme.white
        }
    }
    Puff {
        objectName: "puff"
        anchors.centerIn: centre
        width: 1000
    }
    Particles {
        objectName: "confetti"
        anchors.centerIn: centre
        width: 400
        burst: 90
        lifeSpan: 2.6
        speed: 2000
        spread: 50
        gravity: 1700
    }
    RoundButton {
        objectName: "checkMarkButton"
        x: Display.portrait ? root.width - width - 2 * Theme.margin : prize.x + prize.width + 100
        // Above the coach's bubble.
        y: root.height - height - 360
        width: 260
        icon: "icon:x"
        color: Theme.grass
        spokenName: "Close"
    }
}
