import QtQuick
import Kinetra.Kit

// A large pictured button: art on a colour above a white caption, or beside it when the card is wide and low.
// Children go on the art. A checked card carries a tick.
Pressable {
    id: root

    default property alias artData: art.data
    property string text
    property string sprite
    property color color: Theme.sun
    property int textSize: Theme.textBody
    readonly property bool wide: width > height * 1.7
    readonly property color faceColor: interactable ? color : Theme.mist
    property real captionHeight: text ? Math.max(150, height * 0.27) : 0
    // Room at each side of the caption.
    property real captionMargin: 20

    implicitWidth: 440
    implicitHeight: 600

    Slab {
        id: slab
        anchors.fill: parent
        radius: root.radius
        lipColor: Theme.lipOf(root.faceColor)
        sunk: root.down

        Rectangle {
            id: art
            x: 12
            y: 12
            width: root.wide ? height * 1.15 : parent.width - 24
            height: parent.height - 24 - (root.wide ? 0 : root.captionHeight)
            radius: root.radius - 12
            color: root.faceColor

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.86
                height: width
                radius: width / 2
                color: Qt.tint(root.faceColor, "#66FFFFFF")
                visible: root.sprite !== ""

                Picture {
                    anchors.centerIn: parent
                    width: parent.width * 0.74
                    height: width
                    sprite: root.sprite
                    color: root.sprite.startsWith("icon:") ? Theme.ink : Theme.white
                    opacity: root.interactable ? 1 : 0.5
                }
            }
        }
        Label {
            x: root.wide ? art.width + 44 : root.captionMargin
            y: root.wide ? 12 : art.height + 16
            width: parent.width - x - root.captionMargin
            height: parent.height - y - 12
            text: root.text
            size: root.textSize
            bold: true
            // A word that does not fit the width makes the text smaller; it is never broken.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            horizontalAlignment: root.wide ? Text.AlignLeft : Text.AlignHCenter
        }
        Tick {
            x: parent.width - width + 14
            y: -14
            visible: root.checked
        }
    }
}
