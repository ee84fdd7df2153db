import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    anchors.fill: parent

    Scenery {}
    Page {
        WorkoutPages {
            objectName: "pages"
            y: 30
            width: parent.width
            height: buttons.y - y - 20
        }
        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Button {
                objectName: "startButton"
                width: 760
                height: 230
                text: "Start"
                textSize: Theme.textTitle
                icon: "icon:play-fill"
                preferred: true
            }
            Button {
                objectName: "tryAgainButton"
                width: 640
                height: 230
                text: "Try Again"
                icon: "icon:arrow-counter-clockwise"
                color: Theme.white
            }
            Button {
                objectName: "doneButton"
                width: 640
                height: 230
                text: "Done"
                icon: "icon:check"
                preferred: true
            }
        }
    }
    PointsAward {
        objectName: "award"
        title: "MY ACTIVITY PLAN"
    }
}
