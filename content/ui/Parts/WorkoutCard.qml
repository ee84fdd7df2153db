import QtQuick
import Kinetra.Kit

// One workout's picture and name, on the workout's own colour.
Card {
    id: root

    property int workout

    color: [Theme.coral, Theme.sun, Theme.grape, Theme.ice, Theme.grass][workout % 5]
    textSize: Math.max(Theme.textSmall, Math.min(84, width * 0.13))
    captionHeight: Math.max(130, height * 0.24)

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.88
        height: width
        radius: width / 2
        color: Qt.tint(root.color, "#66FFFFFF")
    }
    Picture {
        objectName: "workoutImage"
        anchors.fill: parent
        anchors.margins: parent.width * 0.03
    }
    Tick {
        objectName: "checkMark"
        x: root.width - width + 2
        y: -26
        visible: false
    }
}
