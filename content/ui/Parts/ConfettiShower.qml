import QtQuick
import Kinetra.Kit

// Confetti from the top edge of a screen.
Particles {
    objectName: "confetti"
    y: -500
    width: parent.width
    height: 500
    burst: 160
    lifeSpan: 4.5
    direction: 180
    spread: 40
    speed: 300
    gravity: 220
}
