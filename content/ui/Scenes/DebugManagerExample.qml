import QtQuick
import Kinetra.Kit

// Things for the sample tweak panel to change.
Item {
    anchors.fill: parent

    Scenery {
        kind: "paper"
    }
    Column {
        x: Theme.margin
        y: Theme.margin
        spacing: Theme.gap

        Heading {
            text: "Tweak panel sample"
            height: Theme.topBar - Theme.margin - Theme.gap
        }
        Row {
            Repeater {
                model: 4

                Picture {
                    objectName: "groupA"
                    width: 125
                    height: 160
                    sprite: "emoji:star"
                }
            }
        }
        Row {
            Repeater {
                model: 5

                Picture {
                    objectName: "groupB"
                    width: 100
                    height: 160
                    sprite: "emoji:soccer-ball"
                }
            }
        }
        Rectangle {
            objectName: "scaleTarget"
            width: 500
            height: 120
            radius: 60
            color: Theme.grass
        }
        Rectangle {
            objectName: "colorTarget"
            width: 500
            height: 200
            radius: Theme.gap
            color: Theme.coral
        }
        Picture {
            objectName: "visibilityTarget"
            width: 500
            height: 300
            sprite: "emoji:ghost"
        }
    }
}
