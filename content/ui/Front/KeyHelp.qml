pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// One line of help: the keys, drawn as key caps, and what they do.
Item {
    id: root

    // Each is a pictogram or a word.
    property var keys: []
    property string text
    property string spokenName

    width: parent.width
    height: Math.max(130, label.height)

    Group {
        spokenName: root.spokenName
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 420 - width
        spacing: 16

        Repeater {
            model: root.keys

            Slab {
                id: cap

                required property string modelData
                readonly property bool pictured: modelData.startsWith("icon:")

                width: pictured ? 124 : word.implicitWidth + 70
                height: 130
                radius: 28
                rim: 6
                lip: 12
                rimColor: Theme.ink
                lipColor: Theme.ink

                Picture {
                    anchors.fill: parent
                    anchors.margins: 26
                    sprite: cap.pictured ? cap.modelData : ""
                    color: Theme.ink
                }
                Label {
                    id: word
                    anchors.centerIn: parent
                    text: cap.pictured ? "" : cap.modelData
                    size: Theme.textSmall
                    bold: true
                    readable: false
                }
            }
        }
    }
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: 470
        width: parent.width - x
        text: root.text
        horizontalAlignment: Text.AlignLeft
        readable: false
    }
}
