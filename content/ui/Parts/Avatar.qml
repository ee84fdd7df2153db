import QtQuick
import Kinetra.Kit

// A stage framed on one figure, for an AvatarRenderer. The figure is two units tall, and 2.6 with the tallest hat.
Stage {
    id: root

    // Head and shoulders only.
    property bool closeUp: false
    // How many units are in view at the least, and the height that is in the middle.
    property real viewHeight: closeUp ? 1.45 : 3.1
    property real viewWidth: closeUp ? 1.45 : 2.2
    property real centre: closeUp ? 1.65 : 1.35
    // How far the camera has gone round the figure and above it, in degrees.
    property real turn: 0
    property real tilt: closeUp ? 2 : 7

    readonly property real span: Math.max(viewHeight, viewWidth * height / Math.max(width, 1))
    // How far down the item the feet stand, from 0 to 1.
    readonly property real floor: 0.5 + centre / span
    readonly property real distance: span / 2 / Math.tan(radians(fieldOfView / 2))

    function radians(degrees: real): real {
        return degrees * Math.PI / 180;
    }

    fieldOfView: 20
    cameraTarget: Qt.vector3d(0, centre, 0)
    cameraPosition: Qt.vector3d(Math.sin(radians(turn)) * distance, centre + Math.tan(radians(tilt)) * distance, Math.cos(radians(turn)) * distance)
}
