import QtQuick
import Kinetra.Kit

Particles3D {
    burst: 18
    lifeSpan: 0.7
    size: 2
    velocity: Qt.vector3d(0, 6, 0)
    scatter: Qt.vector3d(10, 7, 4)
    gravity: 12
}
