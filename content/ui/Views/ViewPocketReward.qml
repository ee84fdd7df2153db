import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    // Room for the coach and his bubble at the bottom.
    readonly property real floor: height - (Display.portrait || width < 2700 ? 470 : 330)

    component Stop: Panel {
        id: stop

        property alias heading: heading.text
        property alias sprite: picture.sprite
        property alias pictureName: picture.objectName
        property alias valueName: value.objectName
        property alias value: value.text
        property color tint

        width: Display.portrait ? 1100 : 820
        height: Display.portrait ? Math.min(800, (parent.parent.height - 200) / 2) : parent.parent.height

        Heading {
            id: heading
            y: 36
            width: parent.width
            size: Theme.textLarge
        }
        Rectangle {
            anchors.centerIn: parent
            width: stop.height - 350
            height: width
            radius: width / 2
            color: Qt.tint(stop.tint, "#80FFFFFF")

            Picture {
                id: picture
                anchors.centerIn: parent
                width: parent.width * 0.74
                height: width
            }
        }
        Label {
            id: value
            y: parent.height - height - 44
            width: parent.width
            size: 68
            bold: true
        }
    }

    anchors.fill: parent

    Scenery {}
    Item {
        y: 340
        width: root.width
        height: root.floor - y

        Grid {
            anchors.centerIn: parent
            columns: Display.portrait ? 1 : 3
            spacing: 30
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Stop {
                objectName: "leftPanel"
                heading: "YOUR STEPS"
                sprite: "emoji:running-shoe"
                valueName: "stepsText"
                value: "Counting..."
                tint: Theme.grass
            }
            Picture {
                width: 140
                height: width
                sprite: Display.portrait ? "icon:arrow-fat-down-fill" : "icon:arrow-fat-right-fill"
                color: Theme.ink
            }
            Stop {
                objectName: "rightPanel"
                heading: "YOUR REWARD"
                sprite: "emoji:glowing-star"
                pictureName: "star"
                valueName: "pointsText"
                value: "Wait for it..."
                tint: Theme.grape
            }
        }
    }
    ProgressBar {
        objectName: "ProgressBar"
        x: Display.portrait ? Theme.margin : (root.width - width) / 2
        y: 70
    }
    RoundButton {
        objectName: "closeButton"
        x: root.width - width - Theme.margin
        y: 50
        icon: "icon:x"
        spokenName: "Close"
    }
}
