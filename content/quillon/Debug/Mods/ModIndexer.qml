import QtQuick
import Kinetra.Kit

ModFrame {
    RoundButton {
        objectName: "buttonMinus"
        icon: "icon:minus"
        spokenName: "Less"
        color: Theme.ice
        autoSelect: false
    }
    Label {
        objectName: "valueLabel"
        width: 400
        height: Theme.touch
        autoSelect: false
    }
    RoundButton {
        objectName: "buttonPlus"
        icon: "icon:plus"
        spokenName: "More"
        color: Theme.ice
        autoSelect: false
    }
}
