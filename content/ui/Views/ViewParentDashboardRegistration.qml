import QtQuick
import Kinetra.Kit
import "../Parts"

GrownUpsPage {
    title: "Parent Registration"
    maximumWidth: 2200
    footer: ButtonRow {
        Button {
            objectName: "cancelButton"
            text: "Cancel"
            color: Theme.white
        }
        Button {
            objectName: "registerButton"
            text: "Register"
        }
    }

    SectionCard {
        title: "Choose a passcode for the parent area"
        icon: "emoji:locked-with-key"

        Grid {
            id: fields

            readonly property real fieldWidth: (width + columnSpacing) / columns - columnSpacing

            width: parent.width
            columns: Display.portrait ? 1 : 2
            columnSpacing: 50
            rowSpacing: Display.portrait ? 40 : 20

            CaptionedField {
                objectName: "emailEntry"
                width: fields.fieldWidth
                caption: "Email"
                field.objectName: "emailInputField"
                field.placeholderText: "you@example.org"
                field.inputMethodHints: Qt.ImhEmailCharactersOnly
                field.preferred: true
            }
            CaptionedField {
                objectName: "zipcodeEntry"
                width: fields.fieldWidth
                caption: "ZIP code"
                field.objectName: "zipcodeInputField"
                field.placeholderText: "5 digits"
                field.digitsOnly: true
            }
            CaptionedField {
                objectName: "passcodeEntry"
                width: fields.fieldWidth
                caption: "Passcode"
                field.objectName: "passcodeInputField"
                field.placeholderText: "4 to 8 digits"
                field.digitsOnly: true
                field.secret: true
            }
            CaptionedField {
                objectName: "confirmPasscodeEntry"
                width: fields.fieldWidth
                caption: "Confirm passcode"
                field.objectName: "confirmPasscodeInputField"
                field.placeholderText: "The same again"
                field.digitsOnly: true
                field.secret: true
            }
        }
        Label {
            objectName: "errorText"
            width: parent.width
            bold: true
            color: Theme.error
        }
        Hint {
            objectName: "linkText"
            text: "Your email and passcode stay on this device. Read the <a href='privacy'>privacy statement</a>."
            textFormat: Text.StyledText
            linkColor: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
        ButtonRow {
            Button {
                objectName: "accessibleTextLinkButton"
                text: "Privacy statement"
                color: Theme.ice
                textSize: Theme.textBody
            }
        }
    }
}
