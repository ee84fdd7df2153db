import QtQuick
import Kinetra.Kit

PopupFrame {
    id: root

    property real buttonWidth

    icon: "emoji:thinking-face"

    Label {
        objectName: "labelDetails"
        width: parent.width
    }
    ButtonRow {
        Button {
            objectName: "buttonNegative"
            width: Math.min(root.buttonWidth, root.bodyWidth)
            color: Theme.white
        }
        Button {
            objectName: "buttonPositive"
            width: Math.min(root.buttonWidth, root.bodyWidth)
            preferred: true
        }
    }
}
