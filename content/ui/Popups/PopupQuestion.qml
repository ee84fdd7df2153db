pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// Between the points bar at the top and the top bar's coach in the bottom-left corner.
Item {
    id: root

    property int correctAmount: 200
    property int wrongAmount: 50
    // The answer that was given, once there is one.
    property string chosenIcon
    property bool wasRight
    readonly property real ceiling: Display.portrait ? 580 : 380

    anchors.fill: parent

    Item {
        objectName: "popUp"
        x: Display.portrait ? (root.width - width) / 2 : Math.max(440, (root.width - width) / 2)
        y: root.ceiling + (root.height - root.ceiling - (Display.portrait ? 500 : Theme.margin) - height) / 2
        width: Display.portrait ? root.width - 2 * Theme.margin : Math.min(1800, root.width - 500)
        height: Display.portrait ? Math.min(1560, root.height - root.ceiling - 520) : 1000

        Panel {
            id: bubble
            objectName: "speechBubble"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 60
            height: 310

            Label {
                objectName: "speechText"
                anchors.fill: parent
                anchors.margins: 40
                size: 80
                bold: true
                fontSizeMode: Text.Fit
            }
        }
        Item {
            id: floor
            y: bubble.height + 60
            width: parent.width
            height: parent.height - y

            Grid {
                objectName: "buttonPanel"
                anchors.centerIn: parent
                columns: Display.portrait ? 1 : 3
                spacing: Theme.gap

                Repeater {
                    model: [Theme.sun, Theme.ice, Theme.grape]

                    Card {
                        required property color modelData

                        objectName: "answerButton"
                        width: Display.portrait ? bubble.width : (bubble.width - 2 * Theme.gap) / 3
                        height: Display.portrait ? (floor.height - 2 * Theme.gap) / 3 : floor.height
                        color: modelData
                    }
                }
            }
            Panel {
                anchors.centerIn: parent
                width: 560
                height: width + lip
                radius: width / 2
                visible: root.chosenIcon !== ""

                Picture {
                    anchors.fill: parent
                    anchors.margins: 90
                    sprite: root.chosenIcon
                }
                Tick {
                    anchors.right: parent.right
                    width: 170
                    visible: root.wasRight
                }
            }
        }
    }
}
