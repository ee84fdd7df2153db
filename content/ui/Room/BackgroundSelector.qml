import QtQuick
import Kinetra.Kit

TraySelector {
    cardSize: Qt.size(430, 320)
    picture.mode: Picture.Crop
    picture.radius: 38
}
