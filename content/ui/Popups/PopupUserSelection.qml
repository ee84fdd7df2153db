pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

PopupFrame {
    id: root

    closable: false
    preferredWidth: 2500

    Label {
        objectName: "bodyText"
        width: parent.width
        visible: text !== ""
    }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: Display.portrait ? 3 : 6
        spacing: 36

        Repeater {
            model: 6

            UserSlot {
                required property int index

                objectName: "userSelection"
                userIndex: index
                width: (root.bodyWidth - (grid.columns - 1) * grid.spacing) / grid.columns
            }
        }
    }
    ButtonRow {
        Button {
            objectName: "cancelButton"
            text: "Cancel"
            color: Theme.white
        }
        Button {
            objectName: "submitButton"
        }
    }
}
