import QtQuick
import Kinetra.Kit

Item {
    anchors.fill: parent

    Scenery {
        kind: "stadium"
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (Theme.topBar - height) / 2
        text: "ACHIEVEMENTS"
        textSize: Theme.textLarge
        icon: "emoji:trophy"
    }
    Page {
        maximumWidth: 2400

        Item {
            objectName: "pageRoot"
            y: 30
            width: parent.width
            height: pager.y - y - Theme.gap
        }
        Item {
            id: pager
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 1000
            height: 196

            RoundButton {
                objectName: "prevButton"
                icon: "icon:caret-left"
                color: Theme.sun
                spokenName: "Previous page"
                order: 4
            }
            Rectangle {
                anchors.centerIn: parent
                width: 500
                height: 100
                radius: 50
                color: Theme.ink

                PageDots {
                    objectName: "pageIndicators"
                    anchors.centerIn: parent
                    color: Theme.white
                }
            }
            RoundButton {
                objectName: "nextButton"
                anchors.right: parent.right
                icon: "icon:caret-right"
                color: Theme.sun
                spokenName: "Next page"
                order: 5
            }
        }
    }
}
