import QtQuick
import Kinetra.Kit
import "../Parts"

PopupFrame {
    title: "Paused"
    icon: "icon:pause-fill"
    closable: false
    preferredWidth: 1240

    Button {
        objectName: "exitButton"
        width: parent.width
        height: 220
        // Its press is heard as "Close", so its label says so too.
        text: "Close and Keep Playing"
        icon: "icon:play-fill"
        color: Theme.grass
        preferred: true
    }
    SoundToggle {
        objectName: "soundToggle"
        width: parent.width
    }
    SoundToggle {
        objectName: "musicToggle"
        width: parent.width
        music: true
    }
    Button {
        objectName: "lobbyButton"
        width: parent.width
        text: "Quit Game"
        icon: "icon:sign-out"
        color: Theme.coral
    }
}
