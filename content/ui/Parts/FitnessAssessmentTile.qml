import QtQuick
import Kinetra.Kit

// The day of an assessment, as a leaf of a calendar.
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
        height: parent.height * 0.26
        radius: 36
        color: Theme.grape

        Label {
            objectName: "monthText"
            anchors.fill: parent
            bold: true
            wrapMode: Text.NoWrap
            fontSizeMode: Text.Fit
        }
    }
    Label {
        objectName: "dateText"
        y: root.height * 0.3
        width: root.width
        height: root.height * 0.46
        size: 160
        bold: true
        fontSizeMode: Text.Fit
    }
    Label {
        objectName: "yearText"
        y: root.height * 0.74
        width: root.width
        height: root.height * 0.22
        color: Theme.slate
    }
}
