import QtQuick
import Kinetra.Kit

// Pages of workout cards: a row of three between the arrows, or two by two above them.
Item {
    id: root

    property int pageCount
    property int currentPage
    readonly property real footer: Display.portrait ? 240 : 100
    readonly property real arrowY: Display.portrait ? dots.y + (dots.height - Theme.touch) / 2 : (height - footer - Theme.touch) / 2
    readonly property real arrowReach: Display.portrait ? 260 : 1.5 * cell.width + 2 * Theme.gap
    readonly property real gridHeight: Display.portrait ? 2 * cell.height + Theme.gap + 20 : cell.height

    // Gives every card its size.
    Item {
        id: cell
        objectName: "cell"
        width: Display.portrait ? (root.width - Theme.gap) / 2 : Math.min(720, (root.width - 2 * Theme.touch - 4 * Theme.gap) / 3)
        height: Math.min(width * 1.35, Display.portrait ? (root.height - root.footer - Theme.gap - 20) / 2 : root.height - root.footer)
    }
    Item {
        width: parent.width
        height: parent.height - root.footer

        Repeater {
            model: 3

            Grid {
                objectName: "page"
                anchors.centerIn: parent
                columns: Display.portrait ? 2 : 3
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap + 20
            }
        }
    }
    RoundButton {
        objectName: "prevButton"
        x: root.width / 2 - root.arrowReach - width
        y: root.arrowY
        icon: "icon:caret-left"
        color: Theme.sun
        spokenName: "Previous Page"
    }
    RoundButton {
        objectName: "nextButton"
        x: root.width / 2 + root.arrowReach
        y: root.arrowY
        icon: "icon:caret-right"
        color: Theme.sun
        spokenName: "Next Page"
    }
    PageDots {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height + root.gridHeight - height) / 2 + 10
        visible: root.pageCount > 1
        count: root.pageCount
        current: root.currentPage
    }
}
