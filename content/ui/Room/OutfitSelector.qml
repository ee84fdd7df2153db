import QtQuick
import Kinetra.Kit

TraySelector {
    cardSize: Qt.size(264, 330)
    picture.mode: Picture.Crop
}
