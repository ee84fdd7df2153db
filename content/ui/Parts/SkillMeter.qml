import QtQuick
import Kinetra.Kit

// One skill's level in a ring of progress, for the component SkillMeter. It is drawn to fit its width.
Item {
    id: root

    property string skillName: "Speed"
    property real fillMax: 1
    readonly property var look: ({
            "Speed": [Theme.sun, "emoji:high-voltage"],
            "Balance": [Theme.grape, "emoji:flamingo"],
            "Endurance": [Theme.coral, "emoji:flexed-biceps"]
        })[skillName]

    implicitWidth: 400
    implicitHeight: width + 60

    Panel {
        width: root.width
        height: width + lip
        radius: width / 2

        Ring {
            objectName: "fill"
            anchors.fill: parent
            anchors.margins: root.width * 0.05
            color: root.look[0]
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.width * 0.2
            width: root.width * 0.27
            height: width
            sprite: root.look[1]
        }
        Heading {
            objectName: "level"
            y: root.width * 0.45
            width: root.width
            height: root.width * 0.32
            size: root.width * 0.3
            text: "0"
            readable: false
        }
        Picture {
            objectName: "discoBall"
            x: root.width - width
            width: root.width * 0.28
            height: width
            sprite: "emoji:mirror-ball"
        }
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        color: root.look[0]
        text: root.skillName
        textSize: Math.max(Theme.textSmall, root.width * 0.13)
        readable: false
    }
}
