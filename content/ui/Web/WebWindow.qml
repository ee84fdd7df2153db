import QtQuick
import Kinetra.Kit

// A web page over the whole app, under a bar with the way back. A page that failed no longer keeps the app out of reach.
Rectangle {
    id: root

    property bool failed: false

    anchors.fill: parent
    color: Theme.paper

    Group {
        modal: !root.failed
        cancellable: true
        onCancelled: closeButton.clicked()
    }
    TouchArea {
        anchors.fill: parent
        enabled: !root.failed
    }
    Rectangle {
        id: bar
        width: parent.width
        height: 250
        color: Theme.ink

        Picture {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 520
            height: 160
            sprite: "kit/Logo"
        }
        Button {
            id: closeButton
            objectName: "closeButton"
            x: parent.width - width - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: "Close"
            icon: "icon:x"
            preferred: true
        }
    }
    Item {
        objectName: "page"
        y: bar.height
        width: parent.width
        height: parent.height - y
        visible: !root.failed
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        width: Math.min(1700, parent.width - 2 * Theme.margin)
        spacing: Theme.gap
        visible: root.failed

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: width
            sprite: "emoji:electric-plug"
        }
        Heading {
            objectName: "failureText"
            width: parent.width
            text: "This page could not be opened"
        }
        Label {
            width: parent.width
            text: "Check that you are online, and try again later."
        }
    }
}
