import QtQuick
import Kinetra.Kit
import "../Parts"

// The bar above every view, for PersistentHUD. The code shows the buttons that each view needs.
Item {
    id: root

    property color headerColour: Theme.ink
    property int readingOrder

    anchors.fill: parent

    Item {
        objectName: "bar"
        anchors.fill: parent

        Group {
            order: root.readingOrder
        }
        CoachCorner {
            objectName: "hudCoach"
        }
        Item {
            objectName: "barButtons"
            anchors.fill: parent

            Label {
                id: header

                readonly property real inset: Theme.margin + Math.max(left.width, right.width) + 70

                objectName: "textHeader"
                x: Display.portrait ? left.x + Math.max(left.width, Theme.touch) + 70 : inset
                y: 50
                width: Display.portrait ? Math.min(right.x, root.width - x + 70) - 70 - x : root.width - 2 * inset
                height: 164
                size: Display.portrait ? Theme.textLarge : 84
                bold: true
                color: root.headerColour
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit

                Slab {
                    z: -1
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -10
                    width: Math.min(header.contentWidth + 150, header.width + 90)
                    height: Theme.touch + lip
                    lip: 12
                    radius: Theme.touch / 2
                    color: Theme.textOn(root.headerColour)
                }
            }
            Row {
                id: left
                x: Theme.margin
                y: 40

                RoundButton {
                    objectName: "buttonBack"
                    icon: "icon:arrow-left"
                    spokenName: "Back"
                }
                RoundButton {
                    id: avatarButton
                    objectName: "avatarRoomButton"
                    width: 216
                    spokenName: "Avatar Room"

                    AvatarPortrait {
                        objectName: "avatarThumbnail"
                        x: 10
                        y: avatarButton.down ? 20 : 10
                        width: avatarButton.width - 20
                    }
                    Badge {
                        objectName: "newNotification"
                        z: 2
                        x: avatarButton.width - 64
                        y: -16
                    }
                }
                RoundButton {
                    objectName: "buttonMenu"
                    icon: "icon:list"
                    spokenName: "Menu"
                }
                Button {
                    objectName: "groupQuickplayButton"
                    width: textWidth + 110
                    height: Theme.touch
                    color: Theme.ink
                    textSize: Theme.textBody
                    icon: "icon:users-three-fill"
                    text: "Group Play"
                }
            }
            LinksDropdown {
                objectName: "linksDropdown"
                z: 1
            }
            Row {
                id: right
                x: root.width - width - Theme.margin
                y: 40
                spacing: Theme.gap

                RoundButton {
                    objectName: "buttonAvatarCustom"
                    icon: "icon:pencil-simple"
                    spokenName: "Edit Avatar"
                }
                Button {
                    objectName: "buttonConfirm"
                    width: 330
                    height: 196
                    color: Theme.grass
                    icon: "icon:check"
                    text: "OK"
                    spokenName: "Confirm"
                }
                RoundButton {
                    objectName: "buttonParentSettings"
                    icon: "icon:users-three-fill"
                    spokenName: "Manage Profiles"
                }
                RoundButton {
                    objectName: "buttonSettings"
                    icon: "icon:gear-six-fill"
                    spokenName: "Settings"
                }
            }
        }
    }
}
