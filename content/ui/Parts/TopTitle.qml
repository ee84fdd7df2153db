import QtQuick
import Kinetra.Kit

// A view's own heading, between the top bar's corner buttons.
Rectangle {
    id: root

    property alias text: label.text
    property alias labelName: label.objectName
    // On the grown-ups' side it is bare text beside Back.
    property bool plain: false

    x: plain ? 240 : (parent.width - width) / 2
    color: plain ? "transparent" : Theme.white
    y: 62
    width: Math.min(parent.width - (plain ? 480 : 560), metrics.advanceWidth + (plain ? 110 : 150))
    height: 156
    radius: height / 2

    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }
    Heading {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 50
        anchors.rightMargin: 50
        size: 86
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
    }
}
