import QtQuick
import Kinetra.Kit
import "../Parts"

// A first-run tour, for PopupFtux: the coach speaks on a dimmed screen, clear of a spotlight.
Item {
    id: root

    // The set of lines, and page by page the name of the part to light up and the coach's movement.
    property string ftuxView
    property var targets: []
    property var moves: []

    // Set by the code.
    property string line
    property int pageIndex: -1
    property int pageCount
    property var spotlight: []

    readonly property bool lit: spotlight.length > 0
    readonly property bool low: !lit || height - spotlight[3] > Math.min(400, spotlight[1])

    anchors.fill: parent
    onPageIndexChanged: coach.trigger = moves[pageIndex] ?? "Talk"

    Pressable {
        id: overlay
        objectName: "buttonOverlay"
        anchors.fill: parent
        showsRing: false
        spokenName: "Continue"
    }
    Spotlight {
        bounds: root.lit ? root.spotlight : [root.width / 2, root.height / 2, root.width / 2, root.height / 2]
        open: root.lit
    }
    Item {
        id: page

        // With nothing to show, the coach has the middle of the screen.
        readonly property bool stacked: !root.lit && Display.portrait

        objectName: "page"
        anchors.horizontalCenter: parent.horizontalCenter
        y: !root.lit ? (root.height - height) / 2 : root.low ? root.height - height : 30
        width: Math.min(root.lit ? 2400 : 2000, root.width - 80)
        height: stacked ? 1640 : !root.lit ? 1140 : Display.portrait ? 620 : 450

        Coach {
            id: coach
            x: page.stacked ? 60 : 0
            y: page.stacked ? page.height - height : 0
            height: !root.lit ? 1140 : root.low && !Display.portrait ? 680 : page.height
        }
        SpeechBubble {
            id: bubble
            x: page.stacked ? (page.width - width) / 2 : coach.width
            y: page.stacked ? coach.y - height - 20 : !root.lit ? 400 - height : Display.portrait ? 0 : (page.height - height) / 2
            maximumWidth: page.stacked ? 1300 : page.width - coach.width - (root.lit && !Display.portrait ? next.width + 50 : 0)
            textSize: root.lit ? Theme.textBody : 84
            text: root.line.replace(" Double tap to continue.", "")
        }
        Column {
            id: next

            readonly property bool beside: root.lit && !Display.portrait

            x: page.stacked ? page.width - width - 80 : beside ? bubble.x + bubble.width + 50 : Math.max(coach.width, bubble.x + bubble.width - width)
            y: beside ? (page.height - height) / 2 : page.stacked ? page.height - 560 : bubble.y + bubble.height + 30
            spacing: 24

            // The whole screen is the button; this only looks the part.
            Slab {
                width: 420
                height: 160
                radius: 80
                color: Theme.sun
                sunk: overlay.down

                Tag {
                    anchors.centerIn: parent
                    color: Theme.sun
                    icon: "icon:hand-tap-fill"
                    text: root.pageIndex + 1 < root.pageCount ? "Next" : "Let's go!"
                    width: 360
                    readable: false
                }
                FocusRing {
                    visible: overlay.highlighted
                    innerRadius: 80
                }
            }
            PageDots {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.pageCount > 1
                count: root.pageCount
                current: root.pageIndex
                color: Theme.white
            }
        }
    }
}
