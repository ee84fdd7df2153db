import QtQuick
import Kinetra.Kit

// The girl or the boy of the avatar room. This item is where the figure stands when alone.
Item {
    id: root

    property string gender
    property bool choosing
    // -1 for the left of the gender choice, 1 for the right.
    property int side
    readonly property real choiceYaw: side * 14

    anchors.fill: parent

    Item {
        objectName: "choiceMarker"
        x: root.side * Math.min(420, Display.width * 0.24)
        width: root.width
        height: root.height
    }
    Item {
        objectName: "offscreenMarker"
        x: root.side * (Display.width / 2 + root.height)
        width: root.width
        height: root.height
    }
    Item {
        objectName: "carrier"
        width: root.width
        height: root.height

        FigureStage {
            objectName: "stage"
        }
        Pressable {
            objectName: "avatarButton"
            width: parent.width
            height: parent.height + (root.choosing ? 240 : 0)
            role: root.choosing ? Element.Button : Element.Area
            spokenName: root.gender

            NamePlate {
                visible: root.choosing
                text: root.gender
            }
        }
    }
}
