import QtQuick
import Kinetra.Kit

TraySelector {
    cardSize: Qt.size(276, 356)
    picture.mode: Picture.Crop
}
