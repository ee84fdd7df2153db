import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "NO GROUP WAS CREATED"
    icon: "emoji:satellite-antenna"

    Label {
        objectName: "bodyText"
        width: parent.width
        text: "The group service could not be reached. Check your connection and try again, or choose Skip to play without a group."
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
            preferred: true
        }
    }
}
