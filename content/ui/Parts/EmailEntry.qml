import QtQuick
import Kinetra.Kit

Row {
    id: root

    width: parent ? parent.width : 0
    spacing: 30

    Field {
        objectName: "inputField"
        width: root.width - Theme.touch - root.spacing
        placeholderText: "Enter email"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        preferred: true
    }
    RoundButton {
        objectName: "addMoreButton"
        icon: "icon:plus"
        color: Theme.ice
        spokenName: "Add another address"
    }
}
