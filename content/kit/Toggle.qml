import QtQuick
import Kinetra.Kit

// A row with a pictogram, a text and a switch. The code sets `checked`.
Pressable {
    id: root

    property string text
    property string icon
    property color textColor: Theme.ink

    role: Element.Toggle
    implicitWidth: 800
    radius: 50

    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        x: 10
        width: root.icon ? 110 : 0
        height: 110
        sprite: root.icon
        color: root.icon.startsWith("icon:") ? root.textColor : Theme.white
    }
    Label {
        anchors.left: picture.right
        anchors.right: track.left
        anchors.margins: 28
        height: parent.height
        text: root.text
        color: root.textColor
        bold: true
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignLeft
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 230
        height: 126
        radius: height / 2
        color: root.checked ? Theme.grass : Theme.placeholder

        Rectangle {
            x: root.checked ? parent.width - width - 12 : 12
            y: 12
            width: 102
            height: width
            radius: width / 2
            color: Theme.white

            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
            Picture {
                anchors.fill: parent
                anchors.margins: 22
                sprite: root.checked ? "icon:check" : "icon:x"
                color: Theme.ink
            }
        }
    }
}
