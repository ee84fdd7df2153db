import QtQuick
import Kinetra.Kit

// A web page over the whole app, under a bar with the way back. A page that fails gives way to a card over the app,
// which is seen and usable again behind it, unless another page lies beneath.
Item {
    id: root

    property bool failed: false
    property bool overAnotherPage: false

    anchors.fill: parent

    Group {
        modal: !root.failed || root.overAnotherPage
        cancellable: true
        onCancelled: root.failed ? failureCloseButton.clicked() : closeButton.clicked()
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        visible: !root.failed

        TouchArea {
            anchors.fill: parent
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
        }
    }
    Panel {
        id: card
        objectName: "failureCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: Math.min(1900, parent.width - 2 * Theme.margin)
        height: content.height + 2 * Theme.gap + lip + (Display.portrait ? failureCloseButton.height + Theme.gap : 0)
        visible: root.failed

        Row {
            id: content
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Picture {
                id: plug
                anchors.verticalCenter: parent.verticalCenter
                width: Display.portrait ? 0 : 160
                height: width
                visible: !Display.portrait
                sprite: "emoji:electric-plug"
            }
            Column {
                id: words
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (plug.visible ? plug.width + parent.spacing : 0) -
                       (Display.portrait ? 0 : failureCloseButton.width + parent.spacing)
                spacing: Theme.gap / 4

                Label {
                    objectName: "failureText"
                    width: parent.width
                    text: "This page could not be opened"
                    size: Theme.textLarge
                    bold: true
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    width: parent.width
                    text: "Check that you are online, and try again later."
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        Button {
            id: failureCloseButton
            objectName: "failureCloseButton"
            x: Display.portrait ? parent.width - width - Theme.gap : content.x + content.width - width
            y: Display.portrait ? content.y + content.height + Theme.gap : content.y + (content.height - height) / 2
            text: "Close"
            icon: "icon:x"
            preferred: true
        }
    }
}
