import QtQuick
import Kinetra.Kit

// The runner's world. The game places the camera; upright, it sees more so that all three lanes stay in view.
Stage {
    anchors.fill: parent
    direct: true
    fieldOfView: Display.portrait ? 84 : 62
    farthest: 200
    fogColor: "#D4F0FF"
    fogNear: 42
    fogFar: 100
}
