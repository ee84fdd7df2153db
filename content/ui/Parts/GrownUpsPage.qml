import QtQuick
import Kinetra.Kit

// The root of a grown-ups' view: a title beside the top bar's Back button, a column that scrolls, and buttons that stay
// in sight beneath it.
Item {
    id: root

    default property alias body: column.data
    property alias footer: footerColumn.data
    property alias title: titleLabel.text
    property real titleX: 290
    property real maximumWidth: 2500
    // What is put in `side` does not scroll. The column keeps this much room clear for it, at its left or above it.
    property real sideWidth: 0
    property real headHeight: 0
    property alias side: sideArea.data

    anchors.fill: parent
    data: [
        Scenery {
            kind: "paper"
        },
        Heading {
            id: titleLabel
            x: root.titleX
            y: 40
            width: root.width - x - 500
            height: 190
            size: 86
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignLeft
        },
        Item {
            id: sideArea
            x: Theme.margin
            y: Theme.topBar
            width: root.width - 2 * x
            height: root.height - y - Theme.margin
        },
        ScrollView {
            id: scroll
            objectName: "pageScroll"
            x: root.sideWidth
            y: Theme.topBar + root.headHeight - 20
            width: root.width - x
            height: footerColumn.y - y + (footerColumn.height > 0 ? -20 : 50)
            contentHeight: column.height + 2 * column.y + 20

            Column {
                id: column
                x: (scroll.width - width) / 2
                y: 30
                width: Math.min(root.maximumWidth, scroll.width - 2 * Theme.margin)
                spacing: Theme.gap
            }
        },
        Column {
            id: footerColumn
            y: root.height - height - 50
            width: root.width
        }
    ]
}
