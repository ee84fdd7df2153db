pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// Pages of tiles in a SectionCard, for a PagedTileSelector. Its buttons reach up into the card's header.
Item {
    id: root

    // Shown while there are no tiles.
    property string emptyText
    property bool empty
    property string subject
    property real tileHeight: 400
    readonly property real pagerWidth: 2 * Theme.touch + 230

    width: parent ? parent.width : 0
    height: empty ? emptyLabel.height + 80 : tileHeight

    Rectangle {
        anchors.fill: parent
        visible: root.empty
        radius: 44
        color: Theme.paper

        Hint {
            id: emptyLabel
            anchors.centerIn: parent
            width: parent.width - 100
            text: root.emptyText
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Item {
        x: -30
        y: -24
        width: parent.width + 60
        height: parent.height + 48
        clip: true

        Row {
            id: slots
            x: 30
            y: 24
            spacing: 24

            // Three to a page keep a tile wide enough for the longest month's name on any screen.
            Repeater {
                model: 3

                Item {
                    objectName: "tileSlot"
                    width: (root.width - 2 * slots.spacing) / 3
                    height: root.tileHeight
                }
            }
        }
        Item {
            objectName: "leftTileOutPosition"
            x: -root.width / 6
        }
        Item {
            objectName: "rightTileOutPosition"
            x: parent.width + root.width / 6
        }
        Item {
            objectName: "tileParent"
            anchors.fill: parent
        }
    }
    Item {
        x: parent.width - width
        y: -height - 22
        width: root.pagerWidth
        height: Theme.touch + 12

        RoundButton {
            objectName: "prevPageButton"
            order: 20
            icon: "icon:caret-left"
            color: Theme.ice
            spokenName: "Previous page of " + root.subject
        }
        Row {
            anchors.centerIn: parent
            spacing: 14

            Repeater {
                model: 4

                Rectangle {
                    objectName: "basePageIndicator"
                    width: 34
                    height: 34
                    radius: 17
                    color: Theme.mist

                    Rectangle {
                        objectName: "activePageIndicator"
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: 20
                        color: Theme.ink
                    }
                }
            }
        }
        RoundButton {
            objectName: "nextPageButton"
            anchors.right: parent.right
            order: 20
            icon: "icon:caret-right"
            color: Theme.ice
            spokenName: "Next page of " + root.subject
        }
    }
}
