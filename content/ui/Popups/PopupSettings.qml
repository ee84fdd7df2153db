pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

PopupFrame {
    id: root

    property bool noUserModalMode
    readonly property real pairWidth: Display.portrait ? bodyWidth : (bodyWidth - 60) / 2

    component Pair: Grid {
        columns: Display.portrait ? 1 : 2
        columnSpacing: 60
        rowSpacing: 24
    }
    component Way: Card {
        width: (root.bodyWidth - (ways.visibleChildren.length - 1) * ways.spacing) / ways.visibleChildren.length
        height: Math.max(470, width / 1.69)
        captionHeight: 110
    }

    title: "Settings"
    icon: "icon:gear-six-fill"
    preferredWidth: 1860

    Pair {
        SoundToggle {
            objectName: "soundToggle"
            width: root.pairWidth
        }
        SoundToggle {
            objectName: "musicToggle"
            width: root.pairWidth
            music: true
        }
    }
    Row {
        id: ways
        spacing: 30

        Way {
            objectName: "accessibilityButton"
            text: "Accessibility"
            sprite: "icon:person-arms-spread-fill"
            color: Theme.ice
        }
        Way {
            objectName: "teamButton"
            text: "Team"
            sprite: "emoji:triangular-flag"
        }
        Way {
            objectName: "userButton"
            text: "Change User"
            sprite: "icon:user-switch"
            color: Theme.grass
        }
    }
    Pair {
        Button {
            objectName: "parentDashboardButton"
            width: root.pairWidth
            text: "Parent Dashboard"
            textSize: Theme.textBody
            icon: "icon:lock-fill"
            color: Theme.grape
        }
        Button {
            objectName: "teacherDashboardButton"
            width: root.pairWidth
            text: "Teacher Dashboard"
            textSize: Theme.textBody
            icon: "icon:chalkboard-teacher-fill"
            color: Theme.grape
        }
    }
}
