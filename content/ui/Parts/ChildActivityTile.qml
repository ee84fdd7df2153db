import QtQuick
import Kinetra.Kit

// One entry of a child's history: how long, what and when.
Rectangle {
    id: root

    width: 400
    height: 440
    radius: 48
    color: Theme.paper
    border.color: Theme.mist
    border.width: 6

    Group {}
    Rectangle {
        x: 14
        y: 14
        width: parent.width - 28
        height: parent.height * 0.3
        radius: 36
        color: Theme.ice

        Label {
            objectName: "lengthText"
            anchors.fill: parent
            size: Theme.textLarge
            bold: true
            fontSizeMode: Text.Fit
        }
    }
    Label {
        objectName: "workoutText"
        x: 14
        y: root.height * 0.35
        width: root.width - 28
        height: root.height * 0.3
        bold: true
        fontSizeMode: Text.Fit
        lineHeight: 0.9
    }
    Label {
        objectName: "dateText"
        y: root.height * 0.66
        width: root.width
        height: root.height * 0.31
        size: Theme.textSmall
        color: Theme.slate
        lineHeight: 0.9
    }
}
