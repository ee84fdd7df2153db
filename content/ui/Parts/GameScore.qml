import QtQuick
import Kinetra.Kit

// A running score beside a pictogram. The label is the part "score" unless it is given another name.
Rectangle {
    property alias labelName: label.objectName
    property alias icon: picture.sprite
    property string caption: "Score"

    width: 520
    height: 160
    radius: height / 2
    color: Theme.white
    border.color: Theme.ink
    border.width: 8

    Picture {
        id: picture
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 116
        height: 116
        sprite: "emoji:star"
    }
    Heading {
        id: label
        objectName: "score"
        x: 150
        width: parent.width - x - 40
        height: parent.height
        text: "0"
        spokenName: parent.caption + " " + text
        autoSelect: false
        fontSizeMode: Text.Fit
    }
}
