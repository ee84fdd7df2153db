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
        // On a narrow screen the addresses take more of the width than the summary, which can wrap.
        readonly property real sendWidth: columns === 1 ? width : Math.max(cardWidth, Math.min(1180, width * 0.62))

        width: parent.width
        columns: Display.portrait ? 1 : 2
        spacing: Theme.gap

        SectionCard {
            width: halves.sendWidth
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
            Label {
                objectName: "mailErrorText"
                width: parent.width
                visible: false
                bold: true
                color: Theme.error
            }
        }
        SectionCard {
            width: halves.columns === 1 ? halves.width : halves.width - halves.spacing - halves.sendWidth
            title: "Today's session"
            icon: "emoji:sports-medal"

            Hint {
                objectName: "summaryText"
                color: Theme.ink
            }
        }
    }
}
