import QtQuick
import Kinetra.Kit

// A pill with text, a pictogram, or both.
Pressable {
    id: root

    property string text
    property string icon
    property color color: Theme.sun
    property int textSize: Theme.textLarge
    readonly property color faceColor: interactable ? color : Theme.mist
    readonly property color textColor: interactable ? Theme.textOn(color) : Theme.slate
    readonly property real textWidth: metrics.advanceWidth + (icon ? picture.width + row.spacing : 0)

    implicitWidth: Math.max(460, textWidth + 150)
    implicitHeight: 190
    radius: height / 2

    TextMetrics {
        id: metrics
        font: label.font
        text: root.text
    }
    Slab {
        anchors.fill: parent
        color: root.faceColor
        radius: root.radius
        sunk: root.down

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 24

            Picture {
                id: picture
                anchors.verticalCenter: parent.verticalCenter
                width: root.textSize * 1.2
                height: width
                visible: root.icon !== ""
                sprite: root.icon
                color: root.icon.startsWith("icon:") ? root.textColor : Theme.white
            }
            Label {
                id: label
                width: Math.min(metrics.advanceWidth + 4, root.width - 90 - (root.icon ? picture.width + row.spacing : 0))
                height: root.height - Theme.lip - 2 * Theme.rim
                visible: root.text !== ""
                text: root.text
                size: root.textSize
                bold: true
                color: root.textColor
                fontSizeMode: Text.Fit
            }
        }
    }
}
