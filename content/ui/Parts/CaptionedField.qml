import QtQuick
import Kinetra.Kit

// A field under its caption, which is also its spoken name. A message set by the code is the field's error for the
// screen reader, which reads it after the field's name, where the screen shows it elsewhere.
Column {
    id: root

    property string caption
    property string message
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
        spokenError: root.message
    }
}
