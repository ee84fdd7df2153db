import QtQuick
import Kinetra.Kit

TraySelector {
    cardSize: Qt.size(440, 340)
    inset: Theme.rim
    picture.mode: Picture.Crop
    picture.radius: 38
}
