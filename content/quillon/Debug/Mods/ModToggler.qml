import QtQuick
import Kinetra.Kit

ModFrame {
    Label {
        objectName: "valueLabel"
        width: 400
        height: Theme.touch
        autoSelect: false
    }
    RoundButton {
        objectName: "buttonToggle"
        icon: "icon:swap"
        spokenName: "Toggle"
        color: Theme.ice
        autoSelect: false
    }
}
