import QtQuick
import Kinetra.Kit

// A rounded surface with a white rim, standing on a darker lip. Its children sit on the face and sink with it.
Item {
    id: root

    default property alias faceData: face.data
    property color color: Theme.white
    property color lipColor: Theme.lipOf(color)
    property color rimColor: Theme.white
    property real radius: Theme.radius
    property real rim: Theme.rim
    property real lip: Theme.lip
    property bool sunk: false

    data: [
        Rectangle {
            y: root.lip
            width: root.width
            height: face.height
            radius: root.radius
            color: root.lipColor
            visible: root.lip > 0
        },
        Rectangle {
            id: face
            y: root.sunk ? root.lip * 0.8 : 0
            width: root.width
            height: root.height - root.lip
            radius: root.radius
            color: root.color
            border.color: root.rimColor
            border.width: root.rim
        }
    ]
}
