import QtQuick
import Kinetra.Kit

// A practice level's number, or with a sprite the challenge. For DifficultyButtonComponent.
Card {
    id: root

    property int level: 0
    property bool locked: false

    width: 420
    height: 560
    color: [Theme.grass, Theme.sun, Theme.coral, Theme.grape][level]
    text: "Level " + (level + 1)
    textSize: Theme.textLarge
    spokenName: text + (locked ? ", locked" : "")

    Heading {
        anchors.fill: parent
        visible: root.sprite === "" && !root.locked
        text: root.level + 1
        size: 300
    }
    Rectangle {
        objectName: "cover"
        anchors.fill: parent
        radius: root.radius - 12
        color: Theme.slate

        Picture {
            objectName: "lock"
            anchors.centerIn: parent
            width: 230
            height: 230
            sprite: "emoji:locked"
        }
    }
}
