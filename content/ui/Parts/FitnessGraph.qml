pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// For FitnessGraph. The keyboard can rest on it, which brings it into view. It is read as one name that the code
// gives it, so its texts are not read on their own.
Pressable {
    id: root

    // Read as a chart, which Return does not press.
    role: Element.Chart

    property int entryCount
    property color color: Theme.sky

    Panel {
        anchors.fill: parent
    }
    Label {
        id: title
        objectName: "titleText"
        y: 36
        width: parent.width
        size: Theme.textLarge
        bold: true
        readable: false
    }
    Label {
        objectName: "noValueText"
        anchors.fill: parent
        anchors.margins: 100
        text: "No results yet. Start a fitness assessment from the dashboard."
        color: Theme.slate
        readable: false
    }
    Item {
        id: plot
        objectName: "plot"
        x: 180
        y: 190
        width: parent.width - x - 70
        height: parent.height - y - 140

        Repeater {
            model: 5

            Rectangle {
                required property int index

                y: plot.height * (5 - index) / 6 - 2
                width: plot.width
                height: 5
                color: Theme.mist

                Label {
                    objectName: "valueText"
                    anchors.right: parent.left
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.textSmall
                    color: Theme.slate
                    readable: false
                }
            }
        }
        Repeater {
            model: 3

            Item {
                id: entry

                required property int index
                property real share

                objectName: "entry"
                x: plot.width * (index + 1) / (root.entryCount + 1) - width / 2
                width: plot.width * 0.18
                height: plot.height

                Group {}
                Rectangle {
                    id: bar
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * entry.share
                    radius: 24
                    color: root.color

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: Math.min(24, parent.height)
                        color: parent.color
                    }
                }
                Label {
                    objectName: "barValueText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: bar.top
                    size: Theme.textLarge
                    bold: true
                    readable: false
                }
                Label {
                    objectName: "dateText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height + 26
                    size: Theme.textSmall
                    bold: true
                    readable: false
                }
            }
        }
        Rectangle {
            y: plot.height
            width: plot.width
            height: 8
            radius: 4
            color: Theme.ink
        }
    }
}
