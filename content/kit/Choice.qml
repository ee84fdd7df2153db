import QtQuick
import Kinetra.Kit

// One of several: a tab, a length, an answer. The code sets `checked`.
Button {
    role: Element.Choice
    color: checked ? Theme.ink : Theme.white
    textSize: Theme.textBody
    implicitWidth: Math.max(Theme.touch, textWidth + 130)
}
