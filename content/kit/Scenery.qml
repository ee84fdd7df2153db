pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The ground behind a view: "hills" or "stadium" under a sky for children, "paper" for grown-ups.
Rectangle {
    id: root

    property string kind: "hills"
    property color skyTop: kind === "paper" ? "#E4F0FF" : Theme.sky
    property color skyBottom: kind === "paper" ? Theme.paper : "#C9EBFF"
    // How much of the height the land takes.
    property real landShare: kind === "paper" ? 0.24 : Display.portrait ? 0.42 : 0.56

    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            position: 0
            color: root.skyTop
        }
        GradientStop {
            position: 0.72
            color: root.skyBottom
        }
    }

    Repeater {
        // Across, down and width of each cloud.
        model: root.kind === "paper" ? [] : [[0.14, 0.2, 420], [0.72, 0.13, 360], [0.96, 0.32, 460], [0.42, 0.34, 260]]

        Picture {
            required property var modelData

            x: root.width * modelData[0] - width / 2
            y: root.height * modelData[1]
            width: modelData[2]
            height: width * 0.44
            sprite: "kit/Cloud"
            opacity: 0.8
        }
    }
    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * root.landShare
        sprite: root.kind === "paper" ? "kit/PaperHills" : root.kind === "stadium" ? "kit/Stadium" : "kit/Hills"
        mode: root.kind === "paper" ? Picture.Stretch : Picture.Crop
        alignY: 0
    }
}
