import QtQuick
import Kinetra.Kit

// A code in large letters on a plate.
Rectangle {
    property alias labelName: label.objectName

    width: parent ? parent.width : 0
    height: Theme.touch
    radius: 44
    color: Theme.mist

    Heading {
        id: label
        anchors.fill: parent
        anchors.margins: 16
        size: 110
        font.letterSpacing: 8
        fontSizeMode: Text.Fit
        wrapMode: Text.WrapAnywhere
    }
}
