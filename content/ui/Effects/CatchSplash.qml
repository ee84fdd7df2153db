import QtQuick
import Kinetra.Kit

Particles3D {
    sprite: "kit/Dot"
    color: Theme.sky
    colorVariation: 0.15
    burst: 34
    lifeSpan: 0.9
    size: 1.4
    velocity: Qt.vector3d(0, 8, -3)
    scatter: Qt.vector3d(11, 7, 4)
    gravity: 30
}
