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

        readonly property int mostColumns: Display.portrait ? 3 : 6

        anchors.horizontalCenter: parent.horizontalCenter
        // The repeater is one of the children.
        columns: Math.max(1, Math.min(mostColumns, visibleChildren.length - 1))
        spacing: 36

        Repeater {
            model: 6

            UserSlot {
                required property int index

                objectName: "userSelection"
                userIndex: index
                width: (root.bodyWidth - (grid.mostColumns - 1) * grid.spacing) / grid.mostColumns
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
