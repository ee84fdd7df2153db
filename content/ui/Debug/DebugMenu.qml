import QtQuick
import Kinetra.Kit

Rectangle {
    anchors.fill: parent
    color: Qt.alpha(Theme.ink, 0.7)

    PopupFrame {
        title: "DEBUG MENU"
        icon: "emoji:hammer-and-wrench"
        preferredWidth: 1100

        Column {
            objectName: "options"
            width: parent.width
            spacing: Theme.gap
        }
    }
}
