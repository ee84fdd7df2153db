import QtQuick
import Kinetra.Kit

// Rises around a runner who cannot be hurt.
Particles3D {
    y: 0.8
    color: Theme.white
    burst: 6
    rate: 14
    lifeSpan: 0.6
    radius: 0.9
    scatter: Qt.vector3d(0.5, 0.5, 0.5)
    gravity: 0
}
