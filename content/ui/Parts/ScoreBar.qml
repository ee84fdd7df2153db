import QtQuick
import Kinetra.Kit

// A score under its title, for GameOverCounterComponent.
Slab {
    width: 580
    height: 280

    Group {}
    Label {
        objectName: "title"
        y: 22
        width: parent.width
        bold: true
        readable: false
    }
    Heading {
        objectName: "counter"
        x: 30
        y: 84
        width: parent.width - 60
        height: 166
        size: 150
        fontSizeMode: Text.Fit
        readable: false
    }
    Tick {
        objectName: "check"
        x: parent.width - width + 20
        y: -20
    }
}
