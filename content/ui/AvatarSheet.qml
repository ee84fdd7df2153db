pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// A contact sheet for the gallery: figures in a grid, whose top left corner is the origin, with captions.
Stage {
    id: root

    property int columns: 1
    property int rows: 1
    property real cellHeight: 1
    property var captions: []
    readonly property real span: rows * cellHeight

    anchors.fill: parent
    color: Theme.ice
    fieldOfView: 10
    cameraTarget: Qt.vector3d(-span * width / height / 2, -span / 2, 0)
    cameraPosition: Qt.vector3d(cameraTarget.x, cameraTarget.y, span / 2 / Math.tan(fieldOfView * Math.PI / 360))

    Repeater {
        model: root.captions

        Label {
            required property int index
            required property string modelData

            x: index % root.columns * root.width / root.columns + 8
            y: Math.floor(index / root.columns) * root.height / root.rows
            size: 20
            text: modelData
        }
    }
}
