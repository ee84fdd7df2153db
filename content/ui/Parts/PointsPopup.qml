import QtQuick
import Kinetra.Kit

// Points just won, for the component PointsPopup.
Slab {
    objectName: "pointsPopup"
    width: 340
    height: 140
    radius: height / 2
    lip: 10
    color: Theme.sun

    Heading {
        objectName: "points"
        anchors.fill: parent
        size: Theme.textLarge
        readable: false
    }
}
