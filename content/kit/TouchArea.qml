import QtQuick
import Kinetra.Kit

// Takes the pointer and nothing else: for dragging, or to keep touches from what lies beneath.
Element {
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => wheel.accepted = true
    }
}
