import QtQuick
import Kinetra.Kit

// The links button and the blind that it pulls down, for PersistentHUDLinksDropdown, which adds the rows.
Item {
    id: root

    anchors.fill: parent

    // The open list holds the focus, and Escape closes it as a touch beside it does.
    Group {
        cancellable: true
        onCancelled: blocker.pointerReleased(Qt.point(0, 0))
    }
    TouchArea {
        id: blocker
        objectName: "linksTouchBlocker"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: Math.min(0.7, blind.height / 1500)
        }
    }
    Item {
        id: blind
        objectName: "dropdownBody"
        width: root.width
        clip: true

        Item {
            id: sheet
            width: root.width
            height: Math.min(root.height, Display.portrait ? 2400 : 1500)

            Scenery {
                kind: "paper"
            }
            Grid {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 50
                columns: Display.portrait ? 1 : 2
                spacing: Display.portrait ? 60 : 100
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                Column {
                    width: Display.portrait ? 1200 : 660
                    spacing: 10

                    Picture {
                        width: parent.width
                        height: root.height > 2100 || !Display.portrait ? 420 : 240
                        sprite: "Common/CorvaneLogo"
                    }
                    Heading {
                        width: parent.width
                        text: "Corvane"
                    }
                    Label {
                        width: parent.width
                        text: "Tips for healthy, happy families"
                        color: Theme.slate
                    }
                }
                ScrollView {
                    width: Display.portrait ? 1320 : Math.min(1400, root.width - 860)
                    height: Math.min(contentHeight, 1020)
                    contentHeight: rows.height + 60

                    Column {
                        id: rows
                        objectName: "linkRows"
                        x: 30
                        y: 30
                        width: parent.width - 60
                        spacing: Theme.gap
                    }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 50
            color: Theme.sun
        }
    }
    RoundButton {
        objectName: "showLinksButton"
        x: root.width - Theme.margin - 2 * width - Theme.gap
        y: 40
        icon: "icon:link"
        color: blind.visible ? Theme.sun : Theme.white
        spokenName: "Links"

        Rectangle {
            objectName: "dropdownArrow"
            z: 2
            x: parent.width - width + 6
            y: parent.height - height
            width: 68
            height: width
            radius: width / 2
            color: Theme.ink

            Picture {
                anchors.fill: parent
                anchors.margins: 12
                sprite: "icon:caret-down"
            }
        }
    }
}
