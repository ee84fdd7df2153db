import QtQuick
import Kinetra.Kit
import "../Front"

PopupFrame {
    id: root

    // Set by the code: a GameID's name, or none, and what the screen reader says of that game.
    property string game
    property string spokenHelp
    // Whether the game is played in lanes: not where a screen reader starts it.
    property bool lanes: true
    readonly property bool forAGame: games[game] !== undefined
    // The title, the pictogram, and what Space does.
    readonly property var games: ({
            "Tag": ["Tag", "emoji:running-shoe", "Jump or duck to avoid obstacles"],
            "RedLightGreenLight": ["Red Light Green Light", "emoji:vertical-traffic-light", "Dance on green. Let go on red!"],
            "Catch": ["Catch", "emoji:american-football", "Jump and catch footballs"]
        })
    readonly property var help: forAGame ? games[game] : ["Keyboard", "emoji:keyboard", ""]

    title: help[0]
    icon: help[1]
    preferredWidth: 1600

    KeyHelp {
        visible: root.forAGame
        keys: ["Space"]
        text: root.help[2]
        spokenName: root.spokenHelp
    }
    KeyHelp {
        visible: root.forAGame && root.lanes && root.game !== "RedLightGreenLight"
        keys: ["icon:arrow-left", "icon:arrow-right"]
        text: "Change lanes"
        spokenName: "The left and right arrow keys change lanes"
    }
    KeyHelp {
        keys: ["Esc"]
        text: "Pause"
        spokenName: "Escape pauses the game"
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
        }
    }
}
