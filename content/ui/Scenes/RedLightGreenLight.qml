import QtQuick
import Kinetra.Kit

// The dance stage. The game's cameras place the camera; upright, it sees wider so that all three dancers stay in view.
Stage {
    anchors.fill: parent
    direct: true
    fieldOfView: Display.portrait ? 74 : 50
    farthest: 300
}
