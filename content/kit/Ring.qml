import QtQuick
import QtQuick.Shapes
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
    Shape {
        anchors.fill: parent
        visible: root.fillAmount > 0
        // The arc has no smoothing of its own.
        layer.enabled: true
        layer.smooth: true

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: (root.width - root.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * root.fillAmount
            }
        }
    }
}
