import QtQuick
import Kinetra.Kit

// Thrown forward, so that it keeps up with the runner.
Particles3D {
    color: "#FFE45C"
    burst: 10
    lifeSpan: 0.45
    size: 0.5
    velocity: Qt.vector3d(0, 4, 12)
    scatter: Qt.vector3d(4, 2, 2)
}
