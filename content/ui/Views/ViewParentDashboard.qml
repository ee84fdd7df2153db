import QtQuick
import Kinetra.Kit
import "../Parts"

GrownUpsPage {
    id: root

    property bool hasActivities
    property bool hasAssessments
    property bool hasPlan
    readonly property bool hasPlayers: players.playerCount > 0

    title: "Parent Dashboard"
    // The players from the highest slot down, upright in rows of three and on its side in one row, as the arrow keys
    // pass through them.
    headHeight: hasPlayers ? players.height + 30 : 0
    side: PlayerRow {
        id: players
        objectName: "players"
        x: (parent.width - width) / 2
        y: 10
        columns: Display.portrait ? 3 : 6
        slotWidth: Math.min(Display.portrait ? 300 : 240, (parent.width + spacing) / Math.max(1, Math.min(columns, playerCount)) - spacing)
    }

    SectionCard {
        visible: !root.hasPlayers
        title: "No players yet"
        icon: "emoji:waving-hand"

        Hint {
            text: "Go back and let your child create a player. Their workouts, assessments and plan will show up here. " +
                  "To bring players over from another device, open the parent settings at the top."
        }
    }
    SectionCard {
        visible: root.hasPlayers
        title: "Recent activity"
        order: 1
        icon: "emoji:running-shoe"
        headerHeight: 240
        titleMargin: activities.pagerWidth

        TileStrip {
            id: activities
            objectName: "activityPage"
            subject: "activities"
            empty: !root.hasActivities
            emptyText: "No workouts yet. Each one your child finishes, at home or with a linked class, shows up here."
        }
    }
    SectionCard {
        visible: root.hasPlayers
        title: "Fitness assessments"
        order: 2
        icon: "emoji:stopwatch"
        headerHeight: 240
        titleMargin: assessments.pagerWidth

        TileStrip {
            id: assessments
            objectName: "fitnessAssessmentPage"
            subject: "assessments"
            tileHeight: 320
            empty: !root.hasAssessments
            emptyText: "No assessments yet. Start one to measure push-ups, plank and jump together."
        }
        ButtonRow {
            Group {
                order: 30
            }
            Button {
                objectName: "viewChartButton"
                text: "Charts"
                icon: "icon:chart-bar"
                color: Theme.ice
                textSize: Theme.textBody
            }
            Button {
                objectName: "newAssessmentButton"
                text: "New assessment"
                textSize: Theme.textBody
            }
        }
    }
    SectionCard {
        visible: root.hasPlayers
        title: "Activity plan"
        order: 3
        icon: "emoji:clipboard"
        headerHeight: 240
        titleMargin: plan.pagerWidth

        TileStrip {
            id: plan
            objectName: "activityPlanPage"
            subject: "the plan"
            empty: !root.hasPlan
            emptyText: "No plan yet. Choose some workouts, and your child will find them on the home screen."
        }
        ButtonRow {
            Group {
                order: 30
            }
            Button {
                objectName: "editActivityPlanButton"
                text: root.hasPlan ? "Edit plan" : "Create a plan"
                icon: "icon:pencil-simple"
                textSize: Theme.textBody
            }
        }
    }
}
