import QtQuick
import Kinetra.Kit

Particles3D {
    sprite: "kit/Dot"
    color: Theme.coral
    burst: 20
    size: 1.6
    radius: 1.5
    velocity: Qt.vector3d(0, 11, 0)
    scatter: Qt.vector3d(7, 4, 3)
    gravity: 24
}
