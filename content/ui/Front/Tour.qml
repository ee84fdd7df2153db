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
    // The coach's room: the largest of the four beside the spotlight. A low strip at the bottom will do on a wide screen.
    readonly property bool strip: lit && !Display.portrait && height - spotlight[3] > 400
    readonly property rect room: {
        if (!lit)
            return Qt.rect(0, 0, width, height)
        if (strip)
            return Qt.rect(0, height - 450, width, 450)
        const [left, top, right, bottom] = spotlight
        const rooms = [Qt.rect(0, 0, width, top), Qt.rect(0, bottom, width, height - bottom),
                       Qt.rect(0, 0, left, height), Qt.rect(right, 0, width - right, height)]
        return rooms.reduce((best, other) => other.width * other.height > best.width * best.height ? other : best)
    }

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

        // With nothing to show on an upright screen, he stands large beneath his bubble.
        readonly property bool stacked: !root.lit && Display.portrait

        objectName: "page"
        x: root.room.x + (root.room.width - width) / 2
        y: root.room.y + (root.room.height - height) / 2
        width: Math.min(root.strip ? 2400 : 2000, root.room.width - 110)
        height: root.strip ? root.room.height : stacked ? 1640 : Math.min(1140, root.room.height - 80, Math.max(700, width * 0.57))

        Coach {
            id: coach
            x: page.stacked ? 60 : 0
            y: page.stacked ? page.height - height : 0
            height: root.strip ? 680 : page.stacked ? 1140 : page.height
        }
        SpeechBubble {
            id: bubble
            x: page.stacked ? (page.width - width) / 2 : coach.width
            y: page.stacked ? coach.y - height - 20 : root.strip ? (page.height - height) / 2 : Math.max(0, page.height * 0.35 - height)
            maximumWidth: page.stacked ? 1300 : page.width - coach.width - (root.strip ? next.width + 50 : 0)
            textSize: root.lit ? Theme.textBody : 84
            text: root.line.replace(" Double tap to continue.", "")
        }
        Column {
            id: next
            x: page.stacked ? page.width - width - 80 : bubble.x + bubble.width + (root.strip ? 50 : -width)
            y: page.stacked ? page.height - 560 : root.strip ? (page.height - height) / 2 : bubble.y + bubble.height + 30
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
                    text: "Continue"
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
