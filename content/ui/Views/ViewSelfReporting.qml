pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property int currentPage

    readonly property int columns: Display.portrait ? 2 : 4
    // The arrows go beside the dots, beneath the cards, where beside the cards they would leave them too narrow.
    readonly property bool arrowsBelow: Display.portrait || (area.width - 2 * Theme.touch - 5 * Theme.gap) / 4 < 420
    readonly property real cardWidth: arrowsBelow ? (area.width - (columns - 1) * Theme.gap) / columns : Math.min(560, (area.width - 2 * Theme.touch - 5 * Theme.gap) / 4)
    readonly property real cardHeight: (area.height - (arrowsBelow ? 210 : 124) + Theme.gap) / (8 / columns) - Theme.gap

    component Arrow: RoundButton {
        property real reach: root.arrowsBelow ? 260 : 2 * root.cardWidth + 2.5 * Theme.gap

        y: root.arrowsBelow ? area.height - height + 10 : root.cardHeight - height / 2 + 20
        color: Theme.sun
    }

    anchors.fill: parent

    Scenery {}
    TopTitle {
        text: "WHAT DID YOU DO TODAY?"
    }
    Page {
        id: area

        Repeater {
            model: 2

            Grid {
                objectName: "page"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: root.columns
                spacing: Theme.gap

                Repeater {
                    model: 8

                    Card {
                        id: card

                        required property int index
                        property string counter

                        objectName: "activityButton"
                        width: root.cardWidth
                        height: root.cardHeight
                        captionHeight: 125
                        color: [Theme.sun, Theme.coral, Theme.grape, Theme.grass, Theme.ice][index % 5]

                        Tag {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 10
                            z: 1
                            visible: card.counter !== ""
                            text: card.counter
                            textSize: Theme.textSmall
                            color: Theme.ink
                        }
                    }
                }
            }
        }
        Arrow {
            objectName: "prevButton"
            x: parent.width / 2 - reach - width
            icon: "icon:caret-left"
            spokenName: "Previous Page"
        }
        Pressable {
            objectName: "pageButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - (root.arrowsBelow ? 180 : 124)
            width: 320
            height: Theme.touch
            spokenName: "Turn Page"

            PageDots {
                anchors.centerIn: parent
                count: 2
                current: root.currentPage
            }
        }
        Arrow {
            objectName: "nextButton"
            x: parent.width / 2 + reach
            icon: "icon:caret-right"
            spokenName: "Next Page"
        }
    }
}
