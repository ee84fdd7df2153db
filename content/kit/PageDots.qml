pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// Shows which of several pages is open. The open one is also the longest. A screen reader reads it as "Page 2 of 5".
Item {
    id: root

    property int count: 0
    property int current: 0
    property color color: Theme.ink

    implicitWidth: dots.width
    implicitHeight: dots.height

    Group {
        spokenName: root.count > 1 && root.current >= 0 ? "Page %1 of %2".arg(root.current + 1).arg(root.count) : ""
    }
    Row {
        id: dots

        spacing: 22

        Repeater {
            model: root.count

            Rectangle {
                required property int index

                width: index === root.current ? 84 : 40
                height: 40
                radius: 20
                color: index === root.current ? root.color : Qt.rgba(root.color.r, root.color.g, root.color.b, 0.35)
            }
        }
    }
}
