import QtQuick
import Kinetra.Kit

// The ground behind a game's lobby, tutorial and results. `game` is the name of a GameID.
Scenery {
    id: root

    property string game: "Tag"

    kind: game === "Catch" ? "stadium" : "hills"
    skyTop: game === "RedLightGreenLight" ? "#8E63F0" : Theme.sky
    skyBottom: game === "RedLightGreenLight" ? "#FFD0C8" : "#C9EBFF"
    landShare: Display.portrait ? 0.5 : 0.62

    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * root.landShare * 0.56
        sprite: "GameLobby/" + root.game + "Ground"
        mode: Picture.Stretch
    }
}
