import QtQuick
import Kinetra.Kit

// A switch of the tweak panel. It never takes the keys of the game beneath by itself.
Button {
    id: root
    role: Element.Toggle
    color: Theme.white
    textSize: Theme.textSmall
    implicitWidth: textWidth + 200
    autoSelect: false

    Tick {
        x: parent.width - width - 6
        y: -6
        width: 90
        opacity: root.checked ? 1 : 0.2
    }
}
