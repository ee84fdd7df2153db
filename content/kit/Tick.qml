import QtQuick
import Kinetra.Kit

// Marks what is chosen or done, by shape as well as colour.
Rectangle {
    width: 110
    height: width
    radius: width / 2
    color: Theme.grass
    border.color: Theme.white
    border.width: width * 0.08

    Picture {
        anchors.centerIn: parent
        width: parent.width * 0.56
        height: width
        sprite: "icon:check"
        color: Theme.ink
    }
}
