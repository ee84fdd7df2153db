import QtQuick
import Kinetra.Kit

// A meter that fills clockwise from the top.
Item {
    id: root

    property real fillAmount: 0
    property color color: Theme.sun
    property color trackColor: Theme.mist
    property real thickness: width * 0.11

    implicitWidth: 300
    implicitHeight: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: root.trackColor
        border.width: root.thickness
    }
    Arc {
        anchors.fill: parent
        fillAmount: root.fillAmount
        color: root.color
        thickness: root.thickness
    }
}
