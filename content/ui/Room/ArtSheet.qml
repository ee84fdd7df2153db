pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

// For the gallery: every background of the room, the six portraits and the coach's poses.
Rectangle {
    id: root

    readonly property real cell: Math.floor(width / (Display.portrait ? 4 : 8))

    anchors.fill: parent
    color: Theme.ice

    Flow {
        anchors.fill: parent

        Repeater {
            model: 16

            Picture {
                objectName: "background"
                width: root.cell
                height: width
            }
        }
        Repeater {
            model: ["Idle", "Wave", "Cheer", "Talk", "Point", "Think", "ThumbsUp", "Whistle", "Sad", "Shrug"]

            Coach {
                required property string modelData

                width: root.cell
                height: width
                pose: modelData
            }
        }
        Repeater {
            model: 6

            AvatarPortrait {
                objectName: "portrait"
                width: root.cell
            }
        }
    }
}
