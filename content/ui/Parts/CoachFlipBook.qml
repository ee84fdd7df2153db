import QtQuick
import Kinetra.Kit

// For CoachAnimation. The coach's feet are at 92% of the picture's height.
Item {
    Group {}
    Picture {
        objectName: "coachImage"
        anchors.fill: parent
    }
}
