import QtQuick
import Kinetra.Kit
import "../Front"

PopupFrame {
    title: "Accessibility"
    icon: "icon:person-arms-spread-fill"
    preferredWidth: 1800
    spacing: 24

    Label {
        width: parent.width
        bottomPadding: 20
        text: "Play by touch, keyboard or screen reader. With a screen reader, games slow down and call out what to do."
    }
    KeyHelp {
        keys: ["Tab", "icon:arrows-out-cardinal"]
        text: "Move between buttons"
        spokenName: "Tab or the arrow keys move between buttons"
    }
    KeyHelp {
        keys: ["Space", "icon:arrow-elbow-down-left"]
        text: "Press a button"
        spokenName: "Space or Return presses a button"
    }
    KeyHelp {
        keys: ["Esc"]
        text: "Close a window or pause a game"
        spokenName: "Escape closes a window or pauses a game"
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
        }
    }
}
