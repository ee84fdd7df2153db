import QtQuick
import Kinetra.Kit

// Lies beneath a popup that a touch outside it may close.
Pressable {
    anchors.fill: parent
    scale: 1.1
    spokenName: "Dismiss"
    showsRing: false
    autoSelect: false
}
