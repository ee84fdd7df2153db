pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    id: root

    // Set by the code.
    property int page
    property real slide
    property string childName

    readonly property real graphWidth: Display.portrait ? width - 2 * Theme.margin : Math.min(1600, width - 600)
    readonly property real graphHeight: Display.portrait ? 960 : height - Theme.topBar - 170

    component Arrow: RoundButton {
        y: Theme.topBar + (root.graphHeight - height) / 2
        color: Theme.sun
    }

    anchors.fill: parent

    Scenery {
        kind: "paper"
    }
    TopTitle {
        plain: true
        text: root.childName || "FITNESS RESULTS"
    }
    Pressable {
        objectName: "avatarButton"
        x: parent.width - width - Theme.margin
        y: 48
        radius: width / 2
        spokenName: "Select Child"

        AvatarPortrait {
            objectName: "portrait"
        }
    }
    ScrollView {
        objectName: "graphList"
        y: Theme.topBar - 20
        width: parent.width
        height: parent.height - y
        contentHeight: Display.portrait ? graphs.height + 2 * Theme.margin : height

        Grid {
            id: graphs
            x: (root.width - root.graphWidth) / 2 - (Display.portrait ? 0 : root.slide * (root.graphWidth + columnSpacing))
            y: 30
            columns: Display.portrait ? 1 : 3
            rowSpacing: Theme.gap
            columnSpacing: 260

            Repeater {
                model: [Theme.coral, Theme.sun, Theme.grass]

                FitnessGraph {
                    required property int index
                    required property color modelData

                    objectName: "graph"
                    width: root.graphWidth
                    height: root.graphHeight
                    color: modelData
                    opacity: Display.portrait ? 1 : Math.max(0.45, 1 - Math.abs(index - root.slide))
                }
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: !Display.portrait

        Arrow {
            objectName: "prevButton"
            x: (root.width - root.graphWidth) / 2 - width - 38
            icon: "icon:caret-left"
            spokenName: "Previous Graph"
        }
        Arrow {
            objectName: "nextButton"
            x: (root.width + root.graphWidth) / 2 + 38
            icon: "icon:caret-right"
            spokenName: "Next Graph"
        }
        PageDots {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 105
            count: 3
            current: root.page
        }
    }
}
