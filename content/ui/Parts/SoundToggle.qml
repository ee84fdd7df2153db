import QtQuick
import Kinetra.Kit

// The switch for the sound effects or the music, for ComponentToggle.
Toggle {
    property bool music

    text: music ? "Music" : "Sound Effects"
    icon: music ? "emoji:musical-notes" : checked ? "emoji:speaker-high-volume" : "emoji:muted-speaker"

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.leftMargin: -16
        anchors.rightMargin: -16
        radius: 50
        color: Theme.mist
        opacity: 0.6
    }
}
