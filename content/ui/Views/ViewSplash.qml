import QtQuick
import Kinetra.Kit

Item {
    id: root

    property real minDelay: 1.5
    readonly property real mountWidth: Math.max(1100, width * 0.46)

    // Each slides outward by its own width, and ends astride an edge of the screen.
    component Mount: Picture {
        y: parent.height * 0.79 - height
        height: width * 0.7
        sprite: "kit/Mountain"
    }

    anchors.fill: parent

    Scenery {
        landShare: 0
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: meadow.y - height * 0.72
        width: Display.portrait ? 900 : 680
        height: width
        sprite: "kit/Sun"
    }
    Mount {
        objectName: "mount1"
        x: width * (Display.portrait ? 0.45 : 0.8)
        width: root.mountWidth
    }
    Mount {
        objectName: "mount2"
        x: root.width - width * (Display.portrait ? 1.45 : 1.8)
        width: root.mountWidth
    }
    Picture {
        id: meadow
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * 0.3
        sprite: "kit/Meadow"
        mode: Picture.Stretch
    }
    Picture {
        objectName: "logo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * (Display.portrait ? 0.27 : 0.21) - height / 2
        width: Math.min(1500, parent.width - 2 * Theme.margin)
        height: width * 0.31
        sprite: "kit/Logo"

        Group {
            spokenName: "Kinetra"
        }
    }
    Column {
        anchors.centerIn: meadow
        anchors.verticalCenterOffset: meadow.height * 0.14
        spacing: 20

        Bar {
            objectName: "bar"
            width: 1100
        }
        Label {
            objectName: "progressLabel"
            width: parent.width
            bold: true
        }
    }
}
