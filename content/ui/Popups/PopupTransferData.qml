import QtQuick
import Kinetra.Kit

PopupFrame {
    id: root

    // "initial", "email" or "import".
    property string mode: "initial"
    property bool hasPlayers
    // Six full profiles take some 65,000 characters, twice what a field holds by default.
    readonly property int longestCode: 1000000

    title: mode === "import" ? "IMPORT PLAYERS" : mode === "email" ? "YOUR TRANSFER CODE" : "TRANSFER DATA"
    icon: "emoji:mobile-phone-with-arrow"
    preferredWidth: 1700

    Label {
        width: parent.width
        text: root.mode === "import" ? "Importing replaces every player on this device. Their costumes, points and history will be lost."
            : root.mode === "initial" ? "To move your players, email their code from the old device, then import it on the new one."
            : root.hasPlayers ? "Send the email to yourself. If it did not open, or the code was cut short, copy it from here. Anyone with the code can read the players' data."
            : "There are no players on this device, so there is nothing to transfer."
    }
    ButtonRow {
        visible: root.mode === "initial"

        Button {
            objectName: "emailCodeButton"
            text: "Email code"
            preferred: true
        }
        Button {
            objectName: "importDataButton"
            text: "Import data"
            color: Theme.ice
        }
    }
    Column {
        width: parent.width
        visible: root.mode === "email"
        spacing: Theme.gap

        Label {
            objectName: "mailErrorText"
            width: parent.width
            visible: false
            bold: true
            color: Theme.error
        }
        Field {
            objectName: "exportField"
            width: parent.width
            visible: root.hasPlayers
            spokenName: "Transfer code"
            readOnly: true
            maximumLength: root.longestCode
        }
        ButtonRow {
            Button {
                objectName: "copyButton"
                visible: root.hasPlayers
                text: "Copy"
                icon: "icon:copy"
                color: Theme.ice
            }
            Button {
                objectName: "emailContinueButton"
                text: "Continue"
                preferred: true
            }
        }
    }
    Column {
        width: parent.width
        visible: root.mode === "import"
        spacing: code.error ? 2 * code.messageHeight + 20 : Theme.gap

        Field {
            id: code
            objectName: "codeInputField"
            width: parent.width
            spokenName: "Transfer code"
            placeholderText: "Paste the transfer code"
            maximumLength: root.longestCode
        }
        ButtonRow {
            Button {
                objectName: "cancelImportButton"
                text: "Cancel"
                color: Theme.white
            }
            Button {
                objectName: "importConfirmButton"
                text: "Import"
                color: Theme.coral
            }
        }
    }
}
