import QtQuick
import Kinetra.Kit

// The part of a view that is clear of the top bar and the screen's edges, and no wider than `maximumWidth`.
Item {
    property real maximumWidth: 2900

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.topBar
    width: Math.min(maximumWidth, parent.width - 2 * Theme.margin)
    height: parent.height - y - Theme.margin
}
