pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    // Upright, the panels lie on a sheet beneath the room; on its side they flank the avatar.
    readonly property real panelWidth: Display.portrait ? width - 2 * Theme.margin : Math.min(800, width * 0.33)
    readonly property real panelHeight: Display.portrait ? Math.min(640, height * 0.25) : height - Theme.topBar - Theme.margin
    readonly property real roomHeight: Display.portrait ? height - 2 * panelHeight - 130 : height
    readonly property real rugY: roomHeight - (Display.portrait ? Math.min(330, roomHeight * 0.2) : 400)
    readonly property real sideMargin: Math.max(Theme.margin, (width - 2700) / 2)
    readonly property real rugX: (width + skills.width - panelWidth) / 2

    component TitledPanel: Panel {
        property alias title: heading.text

        width: root.panelWidth
        height: root.panelHeight
        color: "#D6EDFF"
        rim: Theme.rim

        Heading {
            id: heading
            x: Display.portrait ? 60 : (parent.width - width) / 2
            y: 26
            size: Theme.textLarge
        }
    }

    anchors.fill: parent

    Picture {
        // Where the rug lies in every room's picture.
        readonly property real rugShare: 0.645
        readonly property real side: Math.max(2 * (root.width - root.rugX), root.rugY / rugShare)

        objectName: "background"
        // Only the part of the room that is on screen is drawn.
        width: root.width
        height: root.roomHeight
        place: Qt.rect(root.rugX - side / 2, root.rugY - side * rugShare, side, side)
        opaque: true
    }
    Avatar {
        id: avatar
        objectName: "avatar"
        x: root.rugX - width / 2
        y: root.rugY - height * floor
        width: height * 0.71
        height: Math.min(1150, root.rugY * 1.1)
    }
    Pressable {
        objectName: "avatarEasterEggButton"
        x: root.rugX - width / 2
        y: root.rugY - height
        width: avatar.height * 0.45
        height: avatar.height * 0.72
        spokenName: "Do a trick"
    }
    Rectangle {
        y: root.roomHeight
        width: root.width
        height: root.height - y
        visible: Display.portrait
        color: Theme.sky
    }
    Button {
        id: edit
        objectName: "editAvatarButton"
        x: Display.portrait && root.roomHeight < 1200 ? root.width - width - Theme.margin : root.rugX - width / 2
        y: root.roomHeight - height - (Display.portrait ? 30 : Theme.margin)
        text: "Edit Avatar"
        icon: "emoji:t-shirt"
        textSize: Display.portrait ? Theme.textBody : Theme.textLarge
        preferred: true

        Badge {
            objectName: "newItemsBadge"
            z: 2
            x: edit.width - 76
            y: -26
        }
    }
    TitledPanel {
        id: skills

        // The meters stand in a row, in a triangle or, where the panel is narrow, in a column.
        readonly property int columns: Display.portrait ? 3 : root.panelWidth > 740 ? 2 : 1
        readonly property int rows: Math.ceil(3 / columns)
        readonly property real cellWidth: (width - 40) / columns
        readonly property real cellHeight: (height - 160) / rows

        objectName: "skillPanel"
        x: root.sideMargin
        width: columns > 1 ? root.panelWidth : 500
        y: Display.portrait ? root.roomHeight + Theme.gap : Theme.topBar
        title: "Skills"

        Repeater {
            model: ["speedMeter", "balanceMeter", "strengthMeter"]

            SkillMeter {
                required property string modelData
                required property int index
                readonly property real column: skills.columns === 2 && index === 2 ? 0.5 : index % skills.columns

                objectName: modelData
                x: 20 + (column + 0.5) * skills.cellWidth - width / 2
                y: 120 + (Math.floor(index / skills.columns) + 0.5) * skills.cellHeight - height / 2
                width: Math.min(skills.cellWidth - 30, skills.cellHeight - 74)
            }
        }
    }
    TitledPanel {
        objectName: "achievementPanel"
        x: root.width - width - root.sideMargin
        y: Display.portrait ? skills.y + skills.height + Theme.gap : Theme.topBar
        title: "Achievements"

        TouchArea {
            objectName: "viewAllAchievementsArea"
            anchors.fill: parent
        }
        Grid {
            id: tiles
            x: 30
            y: Display.portrait ? 170 : 136
            width: parent.width - 60
            height: parent.height - y - (Display.portrait ? 24 : 244)
            columns: Display.portrait ? 3 : 1
            spacing: 24

            Repeater {
                model: ["stepsAchievement", "workoutsAchievement", "playPointsAchievement"]

                AchievementItem {
                    required property string modelData

                    objectName: modelData
                    width: Display.portrait ? (tiles.width - 2 * tiles.spacing) / 3 : tiles.width
                    height: Display.portrait ? tiles.height : (tiles.height - 2 * tiles.spacing) / 3
                }
            }
        }
        Button {
            objectName: "viewAllAchievementsButton"
            x: Display.portrait ? parent.width - width - 30 : (parent.width - width) / 2
            y: Display.portrait ? -30 : parent.height - height - 30
            text: "View All"
            spokenName: "View All Achievements"
            textSize: Theme.textBody
            color: Theme.grass
        }
    }
}
