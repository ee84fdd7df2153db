import QtQuick
import Kinetra.Kit
import "../Front"

Item {
    anchors.fill: parent

    Scenery {
        kind: "stadium"
    }
    ScrollView {
        id: scroll
        objectName: "teamScroll"
        anchors.fill: parent
        anchors.topMargin: Theme.topBar - 26
        contentHeight: Math.max(height, grid.height + 100)

        TeamGrid {
            id: grid
            objectName: "teamControlParent"
            anchors.centerIn: parent
            room: Qt.size(Math.min(2900, scroll.width - 90), scroll.height - 100)
        }
    }
}
