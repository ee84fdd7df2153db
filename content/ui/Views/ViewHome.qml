pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    property bool groupPlay

    component HomeCard: Card {
        id: card
        width: list.cardWidth
        height: list.cardHeight
        textSize: Display.portrait ? 88 : width > 420 ? 70 : 58
        captionMargin: list.tight ? 8 : 20

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: card.width - width - 56
            width: 130
            height: width
            radius: width / 2
            visible: card.wide
            color: card.color

            Picture {
                anchors.fill: parent
                anchors.margins: 32
                sprite: "icon:play-fill"
                color: Theme.ink
            }
        }
    }

    anchors.fill: parent

    Scenery {
        kind: root.groupPlay ? "stadium" : "hills"
        skyTop: root.groupPlay ? Theme.grape : Theme.sky
    }
    ScrollView {
        id: list

        readonly property int count: Math.max(1, cards.visibleChildren.length)
        // Six cards on a 4:3 screen stand closer together, nearer the edges and with less room around their captions, so
        // that all of them are in sight.
        readonly property bool tight: !Display.portrait && (width - 2 * Theme.margin - (count - 1) * Theme.gap) / count < 324
        readonly property real gap: tight ? 16 : Theme.gap
        readonly property real share: ((Display.portrait ? height : width) - 2 * padding - (count - 1) * gap) / count
        readonly property real cardWidth: Display.portrait ? width - 180 : Math.max(310, Math.min(520, share))
        readonly property real cardHeight: Display.portrait ? Math.max(240, Math.min(400, share)) : Math.min(660, cardWidth * 1.6)
        readonly property real padding: Display.portrait ? 36 : tight ? 30 : Theme.margin

        objectName: "homeList"
        y: Display.portrait ? 470 : 300
        width: root.width
        // The bottom is the coach's.
        height: root.height - y - 450
        contentWidth: Display.portrait ? width : Math.max(width, cards.width + 2 * padding)
        contentHeight: Display.portrait ? Math.max(height, cards.height + 2 * padding) : height

        Grid {
            id: cards
            anchors.centerIn: parent
            columns: Display.portrait ? 1 : list.count
            spacing: list.gap

            HomeCard {
                objectName: "activityPlanButton"
                visible: false
                text: "Activity Plan"
                sprite: "emoji:clipboard"
                color: "#FFA3D1"

                Badge {
                    objectName: "activityPlanBadge"
                    x: -26
                    y: -26
                    width: 110
                }
            }
            HomeCard {
                objectName: "groupPlayButton"
                visible: false
                text: "Group Quickplay"
                sprite: "emoji:stopwatch"
                color: "#FFA3D1"
            }
            HomeCard {
                objectName: "workoutsButton"
                text: "Workouts"
                sprite: "emoji:flexed-biceps"
                color: Theme.coral
                preferred: true
            }
            HomeCard {
                objectName: "checkInButton"
                text: "Check In"
                sprite: "emoji:spiral-calendar"
                color: Theme.grape
            }
            HomeCard {
                objectName: "tagGameButton"
                text: "Tag"
                spokenName: "Tag Game"
                sprite: "emoji:running-shoe"
                color: Theme.sun
            }
            HomeCard {
                objectName: "lightGameButton"
                text: "Red Light\nGreen Light"
                spokenName: "Red Light Green Light Game"
                sprite: "emoji:vertical-traffic-light"
                color: Theme.grass
            }
            HomeCard {
                objectName: "catchGameButton"
                text: "Catch"
                spokenName: "Catch Game"
                sprite: "emoji:american-football"
                color: Theme.ice
            }
        }
    }
    ProgressBar {
        objectName: "ProgressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.portrait ? 304 : 62
        width: Display.portrait ? 1240 : Math.min(1200, root.width - 1100)
    }
    TouchArea {
        objectName: "debugCorner"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.touch
        height: Theme.touch
    }
}
