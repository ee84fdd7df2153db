import QtQuick
import Kinetra.Kit

PopupFrame {
    component Wheel: Column {
        id: wheel

        property string unit

        spacing: 14

        Button {
            objectName: "increaseButton"
            width: wheel.width
            icon: "icon:caret-up"
            color: Theme.ice
            spokenName: "Previous " + wheel.unit
        }
        Rectangle {
            width: wheel.width
            height: 150
            radius: 40
            color: Theme.white
            border.color: Theme.ink
            border.width: 6

            Label {
                objectName: "currentSelection"
                anchors.fill: parent
                size: Theme.textLarge
                bold: true
            }
        }
        Button {
            objectName: "decreaseButton"
            width: wheel.width
            icon: "icon:caret-down"
            color: Theme.ice
            spokenName: "Next " + wheel.unit
        }
    }

    title: "When is your birthday?"
    icon: Display.portrait ? "emoji:birthday-cake" : ""
    preferredWidth: 1750

    Label {
        objectName: "detailText"
        width: parent.width
        text: "We need to know this before you can go on."
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Wheel {
            objectName: "monthSelector"
            width: 520
            unit: "month"
        }
        Wheel {
            objectName: "daySelector"
            width: 270
            unit: "day"
        }
        Wheel {
            objectName: "yearSelector"
            width: 330
            unit: "year"
        }
    }
    ButtonRow {
        Button {
            objectName: "okayButton"
            text: "Okay"
        }
    }
}
