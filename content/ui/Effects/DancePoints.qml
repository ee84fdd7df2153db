import QtQuick
import Kinetra.Kit

// The sparkles over the dancer for a shake that scores.
Particles3D {
    sprite: "kit/Sparkle"
    color: Theme.sun
    colorVariation: 0.3
    burst: 14
    lifeSpan: 0.8
    size: 0.9
    velocity: Qt.vector3d(0, 5, 1)
    scatter: Qt.vector3d(5, 3, 2)
    gravity: 7
}
