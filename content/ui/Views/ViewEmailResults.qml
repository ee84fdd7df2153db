import QtQuick
import Kinetra.Kit
import "../Parts"

GrownUpsPage {
    title: "Email the Results"
    titleX: 110
    footer: ButtonRow {
        Button {
            objectName: "cancelButton"
            text: "Cancel"
            color: Theme.white
        }
        Button {
            objectName: "submitEmailButton"
            text: "Submit"
            icon: "icon:paper-plane-tilt"
        }
    }

    Grid {
        id: halves

        readonly property real cardWidth: (width + spacing) / columns - spacing

        width: parent.width
        columns: Display.portrait ? 1 : 2
        spacing: Theme.gap

        SectionCard {
            width: halves.cardWidth
            title: "Send to"
            icon: "emoji:envelope"

            Column {
                objectName: "emailEntries"
                width: parent.width
                spacing: 24
            }
            Hint {
                text: "Submit opens your mail program with the message ready to send."
            }
        }
        SectionCard {
            width: halves.cardWidth
            title: "Today's session"
            icon: "emoji:sports-medal"

            Hint {
                objectName: "summaryText"
                color: Theme.ink
            }
        }
    }
}
