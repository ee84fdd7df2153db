import QtQuick
import Kinetra.Kit

// The root of a popup's template: a card with a pictogram, a title and a close button. Children are stacked in a
// column of `bodyWidth` (give them `width: parent.width`), which scrolls if the screen is too low for it.
Item {
    id: root

    default property alias body: column.data
    property alias title: titleLabel.text
    property string icon
    property bool closable: true
    property real preferredWidth: 1400
    property alias spacing: column.spacing
    readonly property real bodyWidth: column.width
    readonly property real overhang: icon ? 110 : closable ? 50 : 0

    anchors.fill: parent

    data: [
        Item {
            objectName: "panel"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.overhang / 2
            width: Math.min(root.preferredWidth, root.width - 2 * Theme.margin)
            height: Math.min(scroll.y + scroll.contentHeight + 50, root.height - root.overhang - 2 * Theme.gap)

            TouchArea {
                anchors.fill: parent
            }
            Panel {
                anchors.fill: parent
                color: Theme.paper
                radius: 80
            }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -root.overhang
                width: 220
                height: 232
                lip: 12
                radius: 110
                visible: root.icon !== ""

                Picture {
                    anchors.fill: parent
                    anchors.margins: 36
                    sprite: root.icon
                    color: root.icon.startsWith("icon:") ? Theme.ink : Theme.white
                }
            }
            Heading {
                id: titleLabel
                objectName: "title"
                x: root.closable && !root.icon ? 150 : 70
                y: root.icon ? 136 : 60
                width: parent.width - 2 * x
                size: 86
            }
            ScrollView {
                id: scroll
                y: titleLabel.y + (titleLabel.text ? titleLabel.height : 0)
                width: parent.width
                height: parent.height - y - 50
                contentHeight: column.height + 2 * column.y

                Column {
                    id: column
                    objectName: "body"
                    x: 70
                    y: 34
                    width: scroll.width - 2 * x
                    spacing: Theme.gap
                }
            }
            RoundButton {
                objectName: "closeButton"
                x: parent.width - width + 44
                y: -50
                visible: root.closable
                icon: "icon:x"
                spokenName: "Close"
            }
        }
    ]
}
