pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// The points of a single workout.
Item {
    id: root

    property int stars

    component Points: Rectangle {
        property alias captionName: caption.objectName
        property alias caption: caption.text
        property alias valueName: value.objectName

        width: parent.width
        height: 180
        radius: 56

        Label {
            id: caption
            x: 50
            width: parent.width - 560
            height: parent.height
            size: Theme.textLarge
            bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
        }
        Label {
            id: value
            anchors.right: parent.right
            anchors.rightMargin: 180
            height: parent.height
            size: 120
            bold: true
        }
    }
    component PointsStar: Picture {
        x: parent.width - 160
        y: 25
        width: 130
        height: 130
    }

    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#B3013368"
    }
    PopupFrame {
        title: "GREAT JOB!"
        icon: "emoji:trophy"
        closable: false
        spacing: 30

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Group {
                spokenName: root.stars === 1 ? "1 star earned" : root.stars + " stars earned"
            }
            Repeater {
                model: 6

                Picture {
                    required property int index

                    width: 160
                    height: 160
                    sprite: index < root.stars ? "emoji:star" : "icon:star"
                    color: index < root.stars ? Theme.white : Theme.placeholder
                }
            }
        }
        Points {
            objectName: "normalPointsObject"
            color: Theme.ice
            captionName: "greatJobWorkoutText"
            valueName: "regularPointsText"

            PointsStar {
                sprite: "emoji:star"
            }
        }
        Points {
            objectName: "victoryLapBox"
            visible: false
            color: Theme.grape
            caption: "VICTORY LAP"
            valueName: "victoryLapPointsText"

            PointsStar {
                objectName: "victoryLapStar"
                sprite: "emoji:glowing-star"
            }
        }
        ButtonRow {
            Button {
                objectName: "okayButton"
                width: 700
                height: 220
                text: "Okay"
                textSize: Theme.textTitle
                preferred: true
            }
        }
    }
    Particles {
        objectName: "finishedConfetti"
        x: parent.width / 2
        y: parent.height * 0.35
        burst: 120
        speed: 1700
    }
}
