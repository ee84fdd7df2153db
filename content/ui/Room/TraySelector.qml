import QtQuick
import Kinetra.Kit

// One slot of the avatar room's tray. The chosen one rises on a sunny pillar.
Item {
    id: root

    property bool locked
    property bool isNew
    property alias picture: picture
    property real inset: 0
    property size cardSize
    property color cardColor: locked ? "#A9C0E0" : Theme.ice

    height: 400

    Rectangle {
        objectName: "pillar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height
        width: root.cardSize.width * 0.8
        height: 300
        radius: 40
        color: Theme.sun
    }
    Item {
        objectName: "holder"
        anchors.centerIn: parent
        width: root.cardSize.width
        height: root.cardSize.height

        Pressable {
            id: button
            objectName: "selectionButton"
            anchors.fill: parent
            role: Element.Choice
            radius: 48
            preferred: checked

            Slab {
                anchors.fill: parent
                radius: button.radius
                color: button.checked ? Theme.white : root.cardColor
                rimColor: button.checked ? Theme.sun : Theme.white
                lipColor: Theme.lipOf(button.checked ? Theme.sun : root.cardColor)
                sunk: button.down

                Picture {
                    anchors.centerIn: parent
                    width: 110
                    height: width
                    visible: picture.sprite === ""
                    sprite: "icon:dots-three"
                }
                Picture {
                    id: picture
                    objectName: "picture"
                    anchors.fill: parent
                    anchors.margins: root.inset
                    silhouette: root.locked
                }
            }
        }
        Picture {
            x: parent.width - width + 6
            y: parent.height - height - 14
            width: 96
            height: width
            visible: root.locked
            sprite: "emoji:locked"
        }
        Tick {
            x: parent.width - width + 14
            y: parent.height - height
            width: 84
            visible: button.checked
        }
        Tag {
            x: -14
            y: -34
            visible: root.isNew
            text: "NEW"
            textSize: Theme.textSmall
            color: Theme.coral
            readable: false
        }
    }
}
