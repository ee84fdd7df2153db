import QtQuick
import Kinetra.Kit

// The meter towards the next costume. While points are counted, a panel drops out beneath it.
Item {
    id: root

    property real panelTravel: -128

    implicitWidth: 1100
    implicitHeight: 150

    // All in one item without anchors, since a popup may borrow it.
    Item {
        objectName: "meter"
        width: root.width
        height: root.height

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2
            width: 420
            height: 190
            clip: true

            Rectangle {
                objectName: "scorePanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height + 44
                width: 400
                height: 132
                radius: 44
                color: Theme.white

                Label {
                    objectName: "progressText"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 6
                    size: Theme.textLarge
                    bold: true
                    readable: false
                }
            }
        }
        // Between the star and the gift, which would hide the smallest fills.
        Bar {
            id: bar
            objectName: "progressFill"
            anchors.centerIn: parent
            width: parent.width - 280
            height: 100
        }
        Particles {
            objectName: "barSparkle"
            x: bar.x + bar.width * bar.fillAmount
            y: bar.y
            width: 10
            height: bar.height
            sprite: "kit/Sparkle"
            colors: [Theme.white, Theme.sun]
            burst: 0
            rate: 24
            lifeSpan: 0.5
            size: 64
            endSize: 10
            speed: 360
            gravity: 0
        }
        Picture {
            objectName: "star"
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: width
            sprite: "emoji:star"
        }
        Picture {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -6
            width: 150
            height: width
            sprite: "emoji:wrapped-gift"
        }
        Tag {
            objectName: "multiplierIcon"
            x: 70
            y: parent.height / 2 + 4
            visible: false
            text: "x2"
            textSize: Theme.textSmall
            color: Theme.coral
            border.color: Theme.white
            border.width: 6
            readable: false
        }
        Item {
            objectName: "meterLabel"
            anchors.fill: parent
        }
    }
}
