import QtQuick
import "../Parts"

// A stage whose figure stands on its parent's bottom edge and is as tall as its parent, with room to leap and lie.
Avatar {
    // In canvas units; the figure is two units tall.
    readonly property real unit: parent.height / 2

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - floor * height
    width: viewWidth * unit
    height: viewHeight * unit
    viewWidth: 3.2
    viewHeight: 3.9
    centre: 1.6
}
