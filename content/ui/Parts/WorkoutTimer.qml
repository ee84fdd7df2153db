pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// A clock to be read from across the room. Each digit has a cell of its own, so that none shifts as it counts.
Panel {
    id: root

    property alias labelName: label.objectName

    implicitWidth: 1040
    implicitHeight: width * 0.37
    radius: height * 0.3

    Label {
        id: label
        anchors.fill: parent
        text: "00:00"
        color: "transparent"
    }
    Row {
        anchors.centerIn: parent

        Repeater {
            model: 5

            Label {
                required property int index

                width: root.width * (index === 2 ? 0.09 : 0.19)
                height: root.height
                text: label.text.charAt(index)
                size: root.width * 0.31
                bold: true
                readable: false
            }
        }
    }
}
