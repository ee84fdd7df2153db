import QtQuick
import Kinetra.Kit

// A sunrise, seen through a curtain that comes down over the old view and drops away from the new one.
Item {
    id: root

    property bool debug: false
    readonly property real horizon: height * 0.8
    readonly property real rangeHeight: 720

    component Cloud: Picture {
        width: 480
        height: width * 0.44
        sprite: "kit/Cloud"
    }
    component Mount: Picture {
        anchors.bottom: parent.bottom
        height: width * 0.7
        sprite: "kit/Mountain"
    }

    anchors.fill: parent

    TouchArea {
        anchors.fill: parent
    }
    Item {
        id: curtain
        objectName: "background"

        property real fillAmount: 0
        property int fillOrigin: 1

        y: fillOrigin === 1 ? 0 : root.height - height
        width: root.width
        height: root.height * fillAmount
        clip: true

        Item {
            y: -curtain.y
            width: root.width
            height: root.height

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.grape }
                    GradientStop { position: 0.55; color: Qt.lighter(Theme.coral, 1.2) }
                    GradientStop { position: 0.8; color: Qt.lighter(Theme.sun, 1.4) }
                }
            }
            Rectangle {
                objectName: "colourWash"
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.sky }
                    GradientStop { position: 0.7; color: Qt.lighter(Theme.ice, 1.2) }
                }
            }
            Item {
                objectName: "sunTarget"
                x: root.width / 2
                y: root.horizon - (Display.portrait ? 760 : 260)
            }
            Picture {
                objectName: "sun"
                x: (root.width - width) / 2
                y: root.horizon
                width: Display.portrait ? 860 : 680
                height: width
                sprite: "kit/Sun"
            }
            Item {
                objectName: "cloud1Target"
                x: root.width * 0.14
                y: root.height * 0.12
            }
            Cloud {
                objectName: "cloud1"
                x: -width
                y: root.height * 0.12 - height / 2
            }
            Item {
                objectName: "cloud2Target"
                x: root.width * 0.86
                y: root.height * 0.4
            }
            Cloud {
                objectName: "cloud2"
                x: root.width
                y: root.height * 0.4 - height / 2
            }
            Item {
                objectName: "mountainsTarget"
                x: root.width / 2
                y: root.horizon + meadow.height * 0.3 - root.rangeHeight / 2
            }
            Item {
                objectName: "mountains"
                y: root.horizon + meadow.height * 0.3
                width: root.width
                height: root.rangeHeight

                Mount {
                    x: root.width * 0.17 - width / 2
                    width: 1030
                }
                Mount {
                    x: root.width * 0.83 - width / 2
                    width: 880
                }
            }
            Picture {
                id: meadow
                y: root.horizon
                width: root.width
                height: root.height - y
                sprite: "kit/Meadow"
                mode: Picture.Stretch
            }
            // Drawn large and held at a smaller scale, so that it is sharp when it has grown.
            Item {
                objectName: "logo"
                x: root.width / 2
                y: root.height * 0.24

                Picture {
                    anchors.centerIn: parent
                    width: 1260
                    height: width * 0.31
                    scale: 0.7
                    sprite: "kit/Logo"
                }
            }
        }
    }
}
