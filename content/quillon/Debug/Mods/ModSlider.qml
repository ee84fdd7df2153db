import QtQuick
import Kinetra.Kit

ModFrame {
    Slider {
        objectName: "slider"
        width: 620
        autoSelect: false
    }
    Label {
        objectName: "valueLabel"
        width: 190
        height: Theme.touch
        autoSelect: false
    }
}
