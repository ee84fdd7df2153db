import QtQuick
import Kinetra.Kit

ModFrame {
    RoundButton {
        objectName: "buttonTrigger"
        icon: "icon:play-fill"
        spokenName: "Run"
        color: Theme.ice
        autoSelect: false
    }
}
