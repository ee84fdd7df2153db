import QtQuick
import Kinetra.Kit

// The girl or the boy of the creation screen. The parent is where the chosen one stands.
Item {
    id: root

    property string gender
    // -1 for the left, 1 for the right.
    property int side

    anchors.fill: parent

    Item {
        objectName: "centreMarker"
        y: Display.portrait ? 0 : 130
        width: root.width
        height: root.height
    }
    Item {
        objectName: "skyMarker"
        x: carrier.x
        y: -Display.height - root.height
        width: root.width
        height: root.height
    }
    Item {
        id: carrier
        objectName: "carrier"
        x: root.side * Math.min(480, Display.width * 0.24)
        width: root.width
        height: root.height
        transformOrigin: Item.Bottom

        FigureStage {
            objectName: "stage"
        }
        Pressable {
            id: button
            objectName: "selectionButton"
            width: parent.width
            height: parent.height + 250
            spokenName: root.gender

            NamePlate {
                visible: button.interactable
                text: root.gender
            }
        }
        Particles {
            objectName: "confetti"
            anchors.centerIn: parent
            burst: 90
            speed: 1500
            spread: 70
            gravity: 1300
        }
    }
}
