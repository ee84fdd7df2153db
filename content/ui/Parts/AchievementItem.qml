pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The hexagon stands above the rest, or beside it when the tile is wide. Without a title it takes less room.
Item {
    id: root

    readonly property bool wide: width > height * 1.4
    readonly property bool titled: title.text !== ""
    readonly property real pad: titled ? 36 : 16
    readonly property real medalSize: titled ? 150 : Math.min(96, details.width / 3)
    readonly property real hexSize: wide ? Math.min(height - 2 * pad - Theme.lip, width * 0.36) : Math.min(width * 0.74, height - details.height - 2 * pad - Theme.lip - 10)

    implicitWidth: 620
    implicitHeight: 900

    Panel {
        objectName: "achievementBanner"
        anchors.fill: parent
        radius: root.titled ? Theme.radius : 44
    }
    Item {
        x: root.wide ? root.pad : (root.width - width) / 2
        y: root.wide ? (root.height - Theme.lip - height) / 2 : (details.y + root.pad - height - 10) / 2
        width: root.hexSize
        height: width

        Picture {
            objectName: "achievementHex"
            anchors.fill: parent
            sprite: "Achievements/Hexagon"

            Rectangle {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -parent.height * 0.02
                width: parent.width * 0.64
                height: width
                radius: width / 2
                color: Theme.paper
            }
        }
        Picture {
            objectName: "achievementIcon"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.02
            width: parent.width * 0.46
            height: width
        }
    }
    Column {
        id: details
        x: root.wide ? root.hexSize + 2 * root.pad : root.pad
        y: root.wide ? (root.height - Theme.lip - height) / 2 : root.height - Theme.lip - root.pad - height
        width: root.width - x - root.pad
        spacing: root.titled ? 12 : 0

        Label {
            id: title
            objectName: "achievementTitle"
            width: parent.width
            height: 160
            visible: root.titled
            bold: true
            fontSizeMode: Text.Fit
            readable: false
        }
        Label {
            objectName: "achievementValue"
            width: parent.width
            size: root.titled ? Theme.textLarge : Theme.textSmall
            bold: true
            color: Theme.slate
            readable: false
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: ["emoji:3rd-place-medal", "emoji:2nd-place-medal", "emoji:1st-place-medal"]

                Item {
                    id: place

                    required property string modelData

                    width: root.medalSize
                    height: width

                    Picture {
                        objectName: "medalSocket"
                        anchors.fill: parent
                        sprite: place.modelData
                        silhouette: true
                        color: Theme.mist
                    }
                    Picture {
                        objectName: "medal"
                        anchors.fill: parent
                        sprite: place.modelData
                    }
                }
            }
        }
    }
    Tag {
        objectName: "newRankBadge"
        x: -10
        y: -22
        rotation: -8
        text: "NEW"
        textSize: Theme.textSmall
        color: Theme.coral
        border.color: Theme.white
        border.width: 6
        readable: false
    }
}
