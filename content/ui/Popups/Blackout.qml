import QtQuick
import Kinetra.Kit

Rectangle {
    anchors.fill: parent
    color: Qt.darker(Theme.ink, 1.3)

    TouchArea {
        anchors.fill: parent
    }
}
