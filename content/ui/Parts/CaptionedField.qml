import QtQuick
import Kinetra.Kit

// A field under its caption, which is also its spoken name.
Column {
    id: root

    property string caption
    readonly property alias field: input

    spacing: 12

    Label {
        x: 20
        text: root.caption
        size: 56
        bold: true
        readable: false
    }
    Field {
        id: input
        width: root.width
        spokenName: root.caption
    }
}
