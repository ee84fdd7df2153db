pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The six stars of a single workout. The victory lap lights up the place of the last.
Rectangle {
    id: root

    readonly property real star: (width - 90) / 6

    implicitHeight: star + 56
    radius: height / 2
    color: Theme.ink
    border.color: Theme.white
    border.width: Theme.rim

    Group {
        spokenName: "No stars earned yet"
    }
    Rectangle {
        objectName: "sixStarBg"
        x: 45 + 5 * root.star + (root.star - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.star + 16
        height: width
        radius: width / 2
        color: Theme.grape
        visible: false
    }
    Row {
        anchors.centerIn: parent

        Repeater {
            model: 6

            Item {
                width: root.star
                height: width

                Picture {
                    objectName: "emptyStar"
                    anchors.fill: parent
                    anchors.margins: root.star * 0.07
                    sprite: "icon:star"
                    color: Theme.ice
                }
                Picture {
                    objectName: "filledStar"
                    anchors.fill: parent
                    sprite: "emoji:star"
                    visible: false
                }
            }
        }
    }
}
