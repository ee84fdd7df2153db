import QtQuick
import Kinetra.Kit

// The catching game's field, seen from behind the throwers. The narrower the screen, the further back the camera.
Stage {
    readonly property real distance: Display.portrait ? Math.max(33, 17.5 * Display.height / Display.width) : 35

    anchors.fill: parent
    direct: true
    fieldOfView: Display.portrait ? 90 : 60
    cameraPosition: Qt.vector3d(0, Display.portrait ? distance * 0.7 : 16, 20 - distance)
    cameraTarget: Qt.vector3d(0, Display.portrait ? 5 : 4.5, 16)
}
