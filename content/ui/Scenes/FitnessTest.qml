import QtQuick
import Kinetra.Kit

Item {
    anchors.fill: parent

    Scenery {
        kind: "paper"
    }
    Column {
        anchors.centerIn: parent
        width: 1380
        spacing: Theme.gap

        Heading {
            width: parent.width
            text: "Step service check"
        }
        Grid {
            columns: 2
            spacing: Theme.gap

            Button {
                objectName: "signInButton"
                width: 670
                text: "Sign in"
            }
            Button {
                objectName: "silentSignInButton"
                width: 670
                text: "Sign in silently"
                color: Theme.white
            }
            Field {
                objectName: "daysField"
                width: 670
                placeholderText: "Days"
                text: "1"
                digitsOnly: true
            }
            Button {
                objectName: "stepsButton"
                width: 670
                text: "Read steps"
                color: Theme.grass
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Button {
                objectName: "signOutButton"
                width: 670
                text: "Sign out"
                color: Theme.white
            }
            Button {
                objectName: "checkButton"
                width: 670
                text: "Check"
                color: Theme.white
            }
        }
        Panel {
            width: parent.width
            height: 260

            Label {
                objectName: "statusText"
                anchors.fill: parent
            }
        }
    }
}
