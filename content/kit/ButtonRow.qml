import QtQuick
import Kinetra.Kit

// A popup's buttons: centred side by side, or one above the other where they do not fit.
Item {
    id: root

    default property alias buttons: grid.data

    width: parent ? parent.width : 0
    implicitHeight: grid.height

    data: Grid {
        id: grid

        readonly property real rowWidth: Array.from(visibleChildren).reduce((sum, item) => sum + item.width + spacing, -spacing)

        anchors.horizontalCenter: parent.horizontalCenter
        columns: rowWidth <= root.width ? Math.max(1, visibleChildren.length) : 1
        spacing: Theme.gap
        horizontalItemAlignment: Grid.AlignHCenter
    }
}
