import QtQuick
import Kinetra.Kit

// The pieces of a hurdle.
Particles3D {
    sprite: "kit/Confetti"
    burst: 18
    size: 0.5
    radius: 0.7
    velocity: Qt.vector3d(0, 6, 13)
    scatter: Qt.vector3d(6, 3, 3)
    gravity: 14
}
