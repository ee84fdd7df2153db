import QtQuick
import Kinetra.Kit

// One team in its colours, for ComponentTeamSelection.
Pressable {
    id: root

    property string text
    property color background: Theme.white
    property color accent: Theme.ink
    // Another team is marked.
    property bool passedOver

    width: (parent as TeamGrid)?.cellWidth ?? 340
    height: (parent as TeamGrid)?.cellHeight ?? 340
    z: checked ? 2 : highlighted ? 1 : 0
    radius: 52
    role: Element.Choice
    showsRing: false
    spokenName: text

    Slab {
        objectName: "pulseHolder"
        anchors.fill: parent
        radius: root.radius
        rim: 8
        color: root.passedOver ? Qt.tint(root.background, "#99FFFFFF") : root.background
        sunk: root.down

        Picture {
            objectName: "teamIcon"
            x: 30
            y: 18
            width: parent.width - 60
            height: name.y - y
            opacity: root.passedOver ? 0.6 : 1
        }
        Label {
            id: name
            y: parent.height - height - 12
            width: parent.width
            height: 122
            text: root.text.replace(/ (?=\S+$)/, "\n")
            size: Theme.textSmall
            font.letterSpacing: -1.5
            lineHeight: 0.86
            wrapMode: Text.NoWrap
            bold: true
            color: root.passedOver ? Theme.ink : root.accent
        }
        Tick {
            x: parent.width - width + 6
            y: -6
            width: 90
            visible: root.checked
        }
        FocusRing {
            visible: root.highlighted
            innerRadius: root.radius
        }
    }
}
