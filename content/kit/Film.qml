import QtQuick
import Kinetra.Kit

// A silent loop, played by the engine's Film, which shows it a frame at a time.
Item {
    property string frame

    Picture {
        anchors.fill: parent
        mode: Picture.Crop
        sprite: parent.frame
    }
}
