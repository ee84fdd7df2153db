import QtQuick
import Kinetra.Kit

// The switch for the sound effects or the music, for ComponentToggle.
Toggle {
    property bool music

    text: music ? "Music" : "Sound Effects"
    icon: music ? "emoji:musical-notes" : checked ? "emoji:speaker-high-volume" : "emoji:muted-speaker"
}
