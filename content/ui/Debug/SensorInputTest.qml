pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// A developer's scene that shows what the accelerometer and the tilt reader report.
Scenery {
    id: root

    kind: "paper"

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Repeater {
            model: [["inputAcceleration", "Raw reading"], ["acceleration", "Change since the last frame"], ["sensorInput", "Last tilt"]]

            Column {
                id: reading

                required property var modelData

                Label {
                    width: root.width
                    text: reading.modelData[1]
                }
                Heading {
                    objectName: reading.modelData[0]
                    width: root.width
                    text: "-"
                }
            }
        }
    }
}
