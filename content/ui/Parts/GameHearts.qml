import QtQuick
import Kinetra.Kit

// The lives that are left, for the component GameHearts. The game says them as they change, so the focus never
// starts here.
Rectangle {
    objectName: "hearts"
    width: row.width + 70
    height: 160
    radius: height / 2
    color: Theme.white
    border.color: Theme.ink
    border.width: 8

    Group {
        autoSelect: false
    }

    Row {
        id: row
        objectName: "row"
        anchors.centerIn: parent
        spacing: 8
    }
}
