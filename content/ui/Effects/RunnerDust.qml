import QtQuick
import Kinetra.Kit

// Kicked up behind the runner's feet.
Particles3D {
    sprite: "kit/Dot"
    color: "#80FFFFFF"
    burst: 0
    rate: 16
    lifeSpan: 0.35
    size: 0.12
    endSize: 0.36
    radius: 0.15
    velocity: Qt.vector3d(0, 0.7, -4)
    scatter: Qt.vector3d(0.7, 0.3, 1)
    gravity: 0
}
