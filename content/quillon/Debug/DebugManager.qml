import QtQuick
import Kinetra.Kit

// The tweak panel: a strip of switches, and below it the widgets that are open.
Item {
    id: root

    property bool dockedLeft: false

    anchors.fill: parent

    Item {
        x: root.dockedLeft ? 0 : root.width - width
        y: Theme.topBar
        width: 900
        height: root.height - y - 200

        Rectangle {
            anchors.fill: strip
            radius: Theme.gap
            color: Theme.ink
            opacity: 0.8
        }
        ScrollView {
            id: strip
            width: parent.width
            height: 250
            contentWidth: switches.width
            barColor: Theme.white

            Row {
                id: switches
                objectName: "switches"
                padding: 30
                spacing: 20
            }
        }
        ScrollView {
            y: strip.height
            width: parent.width
            height: Math.min(contentHeight, parent.height - y)
            contentHeight: mods.height

            Column {
                id: mods
                objectName: "mods"
                width: strip.width
                topPadding: 20
                spacing: 20
            }
        }
    }
}
