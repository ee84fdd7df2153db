import QtQuick
import Kinetra.Kit

// A game's name on a tilted badge. It is drawn to fit its width; `game` is the name of a GameID.
Item {
    id: root

    property string game: "Tag"
    readonly property var look: ({
            "Tag": ["TAG!", "Tag", 250, Theme.sun, "emoji:running-shoe"],
            "RedLightGreenLight": ["RED LIGHT\nGREEN LIGHT", "Red Light Green Light", 96, Theme.grass, "emoji:vertical-traffic-light"],
            "Catch": ["CATCH!", "Catch", 180, Theme.coral, "emoji:american-football"]
        })[game]
    readonly property real unit: width / 1100

    objectName: "logo"
    width: 1100
    height: 400 * unit

    Group {
        spokenName: root.look[1]
    }
    Slab {
        x: 170 * root.unit
        y: 45 * root.unit
        width: 920 * root.unit
        height: 320 * root.unit
        radius: 90 * root.unit
        rim: 18 * root.unit
        lip: 24 * root.unit
        rotation: -4
        color: root.look[3]

        Heading {
            x: 200 * root.unit
            width: 700 * root.unit
            height: parent.height
            size: root.look[2] * root.unit
            lineHeight: 0.9
            topPadding: size * 0.1
            text: root.look[0]
            wrapMode: Text.NoWrap
            readable: false
        }
    }
    Slab {
        y: 10 * root.unit
        width: 370 * root.unit
        height: width + lip
        radius: width / 2
        rim: 18 * root.unit
        lip: 20 * root.unit
        color: Theme.ice

        Picture {
            anchors.fill: parent
            anchors.margins: 55 * root.unit
            rotation: -10
            sprite: root.look[4]
        }
    }
    Picture {
        x: 985 * root.unit
        y: -20 * root.unit
        width: 140 * root.unit
        height: width
        sprite: "emoji:sparkles"
    }
}
