import QtQuick
import Kinetra.Kit

// One player's portrait and name, for ComponentUserSelection. It is drawn to fit any size from 200 units up.
Pressable {
    id: root

    property int userIndex
    property string text
    property bool showName: true
    // Set by the code: the slot has no avatar yet; the player is linked to a teacher's group.
    property bool vacant: true
    property bool linked
    readonly property color color: [Theme.coral, Theme.sun, Theme.grass, Theme.grape, Theme.ice, "#FFA3D1"][userIndex]
    readonly property real captionHeight: showName ? Math.max(84, height * 0.21) : 0

    implicitWidth: 380
    implicitHeight: width + (showName ? 90 : Theme.lip)
    radius: Math.min(Theme.radius, width / 5)

    Slab {
        anchors.fill: parent
        radius: root.radius
        color: root.checked ? Theme.ink : Theme.white
        lipColor: Theme.lipOf(root.color)
        sunk: root.down

        Rectangle {
            id: art

            readonly property real disc: Math.min(width, height) * 0.9

            x: 12
            y: 12
            width: parent.width - 24
            height: parent.height - 24 - root.captionHeight
            radius: root.radius - 12
            color: root.vacant ? Qt.tint(root.color, "#80FFFFFF") : root.color

            AvatarPortrait {
                objectName: "slotAvatar"
                anchors.centerIn: parent
                width: art.disc
                visible: !root.vacant
            }
            Picture {
                anchors.centerIn: parent
                width: art.disc
                height: width
                visible: root.vacant
                sprite: "Common/NewPlayer"
            }
        }
        Label {
            x: 14
            y: art.height + 12
            width: parent.width - 28
            height: root.captionHeight
            visible: root.showName
            text: root.text
            size: Math.max(Theme.textSmall, Math.min(Theme.textLarge, root.captionHeight * 0.6))
            bold: true
            color: root.checked ? Theme.white : Theme.ink
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideRight
        }
        Tick {
            x: parent.width - width + 14
            y: -14
            width: Math.min(110, root.width * 0.36)
            visible: root.checked
        }
        Badge {
            x: -14
            y: -14
            visible: root.linked
            color: Theme.sky
            icon: "icon:link"
        }
    }
}
