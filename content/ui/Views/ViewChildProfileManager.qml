import QtQuick
import Kinetra.Kit
import "../Parts"

GrownUpsPage {
    title: "Player Profile"
    maximumWidth: 2000
    footer: ButtonRow {
        Button {
            objectName: "saveButton"
            text: "Save"
            icon: "icon:check"
        }
    }

    SectionCard {
        title: "About this player"
        icon: "emoji:pencil"

        Grid {
            width: parent.width
            columns: Display.portrait ? 1 : 2
            spacing: 60
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            UserSlot {
                id: portrait
                objectName: "userImage"
                width: 500
                autoSelect: false
            }
            Column {
                width: parent.width - (Display.portrait ? 0 : portrait.width + 60)
                spacing: 30

                CaptionedField {
                    width: parent.width
                    caption: "Nickname"
                    field.objectName: "nicknameField"
                    field.placeholderText: "What should we call them?"
                    field.maximumLength: 24
                    field.preferred: true
                }
                Button {
                    objectName: "createActivityPlanButton"
                    width: parent.width
                    text: "Create activity plan"
                    icon: "icon:clipboard-text"
                    color: Theme.ice
                    textSize: Theme.textBody
                }
                Button {
                    objectName: "removeTeacherLinkButton"
                    width: parent.width
                    text: "Remove teacher link"
                    icon: "icon:link-break"
                    color: Theme.coral
                    textSize: Theme.textBody
                }
            }
        }
    }
}
