pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// A card of colours beside the avatar: the skin tones to its left, the hair colours to its right.
Panel {
    id: root

    property bool hair
    // In the order of the palettes in Defines.
    readonly property var names: hair
        ? ["Light Blond", "Golden", "Ginger", "Red", "Brown", "Dark Brown", "Black", "Silver"]
        : ["Fair", "Peach", "Rosy Tan", "Warm Tan", "Honey", "Bronze", "Brown", "Deep Brown"]
    readonly property string title: hair ? "Hair" : "Skin"
    readonly property real distance: Math.min(873, (parent.width - width) / 2 - 30)

    x: (parent.width - width) / 2 + (hair ? distance : -distance)
    y: Theme.topBar + (parent.height - Theme.topBar - height) / 2 - 10
    width: grid.width + (Display.portrait ? 70 : 100)
    height: grid.y + grid.height + 50

    Group {}
    Label {
        y: 24
        width: parent.width
        text: root.title
        size: Theme.textLarge
        bold: true
    }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        columns: Display.portrait ? 1 : 2
        spacing: Display.portrait ? Math.min(40, (Display.height - 1960) / 10) : 30

        Repeater {
            model: root.names

            Pressable {
                id: swatch

                required property string modelData

                objectName: "swatch"
                role: Element.Choice
                spokenName: modelData + " " + root.title
                radius: width / 2
                z: checked ? 1 : 0

                Rectangle {
                    objectName: "swatchIcon"
                    anchors.fill: parent
                    anchors.margins: swatch.down ? 22 : 14
                    radius: width / 2
                    border.color: swatch.checked ? Theme.ink : Theme.mist
                    border.width: 8
                }
                Tick {
                    anchors.centerIn: parent
                    width: 90
                    visible: swatch.checked
                    color: Theme.white
                }
            }
        }
    }
}
