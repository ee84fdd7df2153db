import QtQuick
import Kinetra.Kit

// A small pill of text that is no control: a heading on scenery, a score, "NEW".
Rectangle {
    id: root

    property alias text: label.text
    property alias textSize: label.size
    property alias spokenName: label.spokenName
    property alias readable: label.readable
    property string icon

    implicitWidth: row.width + height * 0.7
    implicitHeight: label.size * 1.75
    radius: height / 2
    color: Theme.white

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 18

        Picture {
            width: label.height
            height: label.height
            visible: root.icon !== ""
            sprite: root.icon
            color: root.icon.startsWith("icon:") ? label.color : Theme.white
        }
        Label {
            id: label
            bold: true
            color: Theme.textOn(root.color)
        }
    }
}
