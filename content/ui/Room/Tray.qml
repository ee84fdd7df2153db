pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The thumbnails along the bottom of the avatar room. The tabs stand to their left, or beneath them when upright.
Item {
    id: root

    // A drag that takes longer, in seconds, turns no page.
    readonly property real swipeTime: 0.5
    readonly property real rowHeight: 400
    // How far a chosen thumbnail may rise above the tray.
    readonly property real headroom: 150
    readonly property real shelfHeight: Display.portrait ? rowHeight + 270 : rowHeight

    height: headroom + shelfHeight

    Rectangle {
        y: root.headroom
        width: root.width
        height: root.shelfHeight + 100
        color: Theme.paper

        Rectangle {
            width: parent.width
            height: Theme.rim
            color: Theme.white
        }
        TouchArea {
            objectName: "dragArea"
            anchors.fill: parent
        }
    }
    Item {
        id: viewport

        readonly property bool followsFocus: true

        x: Display.portrait ? 0 : 640
        width: root.width - x
        height: root.headroom + root.rowHeight
        clip: true

        Group {
            order: 1
        }
        Item {
            objectName: "outerFade"
            x: -120
        }
        Item {
            objectName: "innerFade"
            x: 190
        }
        Row {
            objectName: "row"
            x: Display.portrait ? (viewport.width - width) / 2 : 40
            y: root.headroom
        }
    }
    Rectangle {
        objectName: "corner"
        y: Display.portrait ? viewport.height : root.headroom
        width: Display.portrait ? root.width : viewport.x
        height: root.height - y
        color: Theme.ink
        transformOrigin: Item.Bottom

        TouchArea {
            anchors.fill: parent
        }
        Row {
            anchors.centerIn: parent
            spacing: Display.portrait ? 30 : 18

            Repeater {
                model: [["Outfits", "emoji:t-shirt"], ["Rooms", "emoji:national-park"], ["Dances", "emoji:party-popper"]]

                Pressable {
                    id: tab

                    required property var modelData

                    objectName: "tabButton"
                    width: Display.portrait ? 450 : Theme.touch + 6
                    height: Display.portrait ? 200 : 310
                    role: Element.Choice
                    spokenName: modelData[0]
                    radius: 52

                    Slab {
                        anchors.fill: parent
                        radius: tab.radius
                        color: tab.checked ? Theme.sun : "#1A4676"
                        rim: tab.checked ? 6 : 0
                        sunk: tab.down || tab.checked

                        Grid {
                            anchors.centerIn: parent
                            columns: Display.portrait ? 2 : 1
                            spacing: 20
                            horizontalItemAlignment: Grid.AlignHCenter
                            verticalItemAlignment: Grid.AlignVCenter

                            Picture {
                                width: 124
                                height: width
                                sprite: tab.modelData[1]
                            }
                            Label {
                                text: tab.modelData[0]
                                size: Display.portrait ? Theme.textBody : Theme.textSmall
                                color: tab.checked ? Theme.ink : Theme.white
                            }
                        }
                    }
                }
            }
        }
    }
}
