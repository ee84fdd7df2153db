import QtQuick
import Kinetra.Kit

// The pause button of a game screen. It never takes the focus by itself, since Space belongs to the game.
RoundButton {
    objectName: "pauseButton"
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.gap
    icon: "icon:pause-fill"
    spokenName: "Pause"
    autoSelect: false
}
