import QtQuick
import Kinetra.Kit

Particles3D {
    color: Theme.white
    burst: 0
    rate: 14
    lifeSpan: 0.5
    size: 0.9
    radius: 0.5
    velocity: Qt.vector3d(0, 0, -6)
    scatter: Qt.vector3d(1, 1, 1)
    gravity: 0
}
