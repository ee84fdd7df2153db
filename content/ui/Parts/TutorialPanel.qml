import QtQuick
import Kinetra.Kit

// For ComponentTutorialPanel. `lesson` holds the text, its pictogram and the coach's two poses.
Panel {
    id: root

    property var lesson
    property real offset: 0
    property bool swapped: false
    // The size that the text would take on its own; a pair of panels shows both at the smaller of theirs.
    readonly property real fittedSize: measure.fontInfo.pixelSize
    property real textSize: fittedSize

    objectName: "instruction"

    Coach {
        id: coach
        objectName: "coach"
        x: 40
        y: 14
        height: parent.height - 28
        pose: root.lesson[root.swapped ? 3 : 2]
    }
    Heading {
        id: measure
        x: coach.x + coach.width + 64
        y: 20
        width: parent.width - x - 140
        height: parent.height - 40
        visible: false
        readable: false
        text: root.lesson[0]
        size: 70
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignLeft
    }
    Heading {
        x: measure.x
        y: measure.y
        width: measure.width
        height: measure.height
        text: measure.text
        size: root.textSize
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignLeft
    }
    Picture {
        x: parent.width - 140
        y: -24
        width: 160
        height: 160
        sprite: root.lesson[1]
    }
}
