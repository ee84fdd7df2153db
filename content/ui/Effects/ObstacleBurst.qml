import QtQuick
import Kinetra.Kit

// The stuffing of a block or a bar.
Particles3D {
    sprite: "kit/Dot"
    color: Theme.coral
    colorVariation: 0.25
    burst: 24
    size: 0.6
    radius: 0.9
    velocity: Qt.vector3d(0, 7, 13)
    scatter: Qt.vector3d(6, 4, 3)
    gravity: 14
}
