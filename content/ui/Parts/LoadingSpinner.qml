import QtQuick
import Kinetra.Kit

// Put it last in a screen, with an objectName, and bind it as a LoadingSpinner.
Item {
    anchors.fill: parent

    Rectangle {
        objectName: "touchBlocker"
        anchors.fill: parent
        color: Theme.ink

        TouchArea {
            anchors.fill: parent
        }
        Item {
            anchors.fill: parent

            Group {
                spokenName: "Please wait"
            }
        }
    }
    Picture {
        objectName: "spinner"
        anchors.centerIn: parent
        width: 440
        height: width
        sprite: "kit/Sun"
    }
}
