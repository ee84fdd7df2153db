import QtQuick
import Kinetra.Kit

// Chooses one of `options`. Give it a spokenName.
Pressable {
    id: root

    property var options: []
    property int value: 0
    // Shown while the value is none of the options.
    property string placeholderText
    // The first option only asks for a choice, and shows faded.
    property bool firstIsPrompt: false
    property bool open: false
    // The open list lies above, where there is more room.
    readonly property bool opensUpward: open && !list.below

    role: Element.Dropdown
    spokenValue: options[value] ?? placeholderText
    implicitWidth: 900
    radius: 44
    onClicked: {
        open = true
        opened()
    }
    onVisibleChanged: open = false

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.interactable ? Theme.white : Theme.mist
        border.color: root.open ? Theme.sky : Theme.ink
        border.width: root.open ? 10 : 6
    }
    Label {
        x: 48
        width: arrow.x - 60
        height: parent.height
        text: root.spokenValue
        opacity: root.firstIsPrompt && root.value === 0 ? 0.5 : 1
        horizontalAlignment: Text.AlignLeft
        // One line that shrinks when narrow: wrapped, a short word would break inside itself.
        wrapMode: Text.NoWrap
        fontSizeMode: Text.Fit
    }
    Picture {
        id: arrow
        x: parent.width - width - 44
        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: 76
        // Towards the open list.
        sprite: root.open && !root.opensUpward ? "icon:caret-up" : "icon:caret-down"
        color: Theme.ink
    }
    DropdownList {
        id: list
        parent: Display.canvas
        visible: root.open
        owner: root
        ownerName: root.spokenName
        options: root.options
        value: root.value
        onDismissed: root.open = false
        onChosen: index => {
            root.value = index
            root.edited()
            root.open = false
        }
    }
}
