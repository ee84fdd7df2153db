import QtQuick
import Kinetra.Kit

Item {
    implicitWidth: 1300
    implicitHeight: 420

    Coach {
        objectName: "coach"
        height: parent.height
    }
    Item {
        anchors.horizontalCenter: bar.horizontalCenter
        anchors.bottom: bar.top
        width: bar.width
        height: 130
        clip: true

        Tag {
            objectName: "counter"
            anchors.centerIn: parent
            icon: "emoji:star"
        }
    }
    Bar {
        id: bar
        objectName: "progressFill"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: parent.width - 320
    }
}
