pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    anchors.fill: parent

    Scenery {
        kind: "paper"
    }
    TopTitle {
        plain: true
        labelName: "headerText"
    }
    Page {
        id: page

        // The chosen children stand beside the button, or above it.
        readonly property real footer: Display.portrait ? 470 : 230

        Item {
            objectName: "userSelectGroup"
            width: parent.width
            height: parent.height - 260

            Label {
                y: 20
                width: parent.width
                text: "Who is this plan for? Choose one child or several."
                color: Theme.slate
            }
            Grid {
                id: slots

                readonly property int count: Math.max(1, visibleChildren.length - 1)
                readonly property int rowCount: Math.ceil(count / columns)

                anchors.centerIn: parent
                anchors.verticalCenterOffset: 70
                columns: Math.min(count, Display.portrait ? 2 : 6)
                spacing: Theme.gap

                Repeater {
                    model: 6

                    UserSlot {
                        required property int index

                        objectName: "userSlot"
                        userIndex: index
                        width: Math.min(540, (page.width + Theme.gap) / slots.columns - Theme.gap, (page.height - 400) / slots.rowCount - 130)
                        preferred: true
                    }
                }
            }
        }
        LengthButtons {
            objectName: "planLengthSelectGroup"
            width: parent.width
            height: parent.height - page.footer
            visible: false
        }
        WorkoutPages {
            objectName: "workoutSelection"
            y: 20
            width: parent.width
            height: parent.height - page.footer - y
            visible: false
        }
        Row {
            x: Display.portrait ? (parent.width - width) / 2 : 0
            y: parent.height - page.footer + 30
            spacing: 24

            Repeater {
                model: 6

                UserSlot {
                    required property int index

                    objectName: "cornerSlot"
                    userIndex: index
                    width: 190
                    showName: false
                }
            }
        }
        Button {
            id: next
            objectName: "continueButton"
            x: Display.portrait ? (parent.width - width) / 2 : parent.width - width
            anchors.bottom: parent.bottom
            width: 560
            text: "Continue"
        }
        Label {
            objectName: "reminderText"
            x: Display.portrait ? (parent.width - width) / 2 : parent.width - width
            y: Display.portrait ? -height - 6 : next.y - height - 24
            leftPadding: 36
            rightPadding: 36
            size: Theme.textSmall
            bold: true
            color: Theme.white

            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.margins: -6
                radius: height / 2
                color: Theme.error
            }
        }
    }
}
