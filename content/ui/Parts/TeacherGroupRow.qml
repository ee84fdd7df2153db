import QtQuick
import Kinetra.Kit

Row {
    id: root

    property int schoolLevel

    width: parent ? parent.width : 0
    spacing: 24

    Pressable {
        id: group

        property string text

        objectName: "groupButton"
        width: root.width - 2 * (Theme.touch + root.spacing)
        height: 220
        radius: 50
        role: Element.Choice

        Slab {
            anchors.fill: parent
            radius: group.radius
            color: group.checked ? Theme.ice : Theme.white
            sunk: group.down

            Rectangle {
                id: mark
                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                height: width
                radius: 50
                border.color: Theme.slate
                border.width: 6

                Tick {
                    anchors.centerIn: parent
                    visible: group.checked
                }
            }
            Column {
                x: 176
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - 40

                Label {
                    width: parent.width
                    text: group.text
                    bold: true
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Row {
                    spacing: 14

                    Picture {
                        width: 60
                        height: 60
                        visible: root.schoolLevel === 0
                        sprite: "emoji:warning"
                    }
                    Label {
                        text: ["Needs a school level", "Elementary School", "Middle School", "High School"][root.schoolLevel] ?? "Other"
                        size: Theme.textSmall
                        color: group.checked ? Theme.ink : Theme.slate
                    }
                }
            }
        }
    }
    RoundButton {
        objectName: "linkButton"
        y: 12
        icon: "icon:link"
    }
    RoundButton {
        objectName: "editButton"
        y: 12
        icon: "icon:pencil-simple"
    }
}
