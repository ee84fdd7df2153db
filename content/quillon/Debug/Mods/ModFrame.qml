import QtQuick
import Kinetra.Kit

// What the tweak panel's widgets share: a title over a row of controls.
Item {
    id: root

    default property alias controls: row.data
    readonly property real rowWidth: width - 2 * Theme.gap

    width: parent ? parent.width : 0
    height: 340

    data: [
        TouchArea {
            anchors.fill: parent
        },
        Panel {
            anchors.fill: parent
            radius: Theme.gap
        },
        Label {
            objectName: "titleLabel"
            x: Theme.gap
            width: root.rowWidth
            height: 110
            size: Theme.textSmall
            bold: true
            autoSelect: false
        },
        Row {
            id: row
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            spacing: 20
        }
    ]
}
