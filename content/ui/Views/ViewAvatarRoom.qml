import QtQuick
import Kinetra.Kit
import "../Parts"
import "../Room"

Item {
    id: root

    // Every background is a square with a rug this far down it. The avatar stands on the rug.
    readonly property real rugShare: 0.6475
    readonly property real floorY: Display.portrait ? Math.min(height * rugShare - 30, height - 790) : height - 510

    anchors.fill: parent

    Picture {
        objectName: "background"
        anchors.fill: parent
        mode: Picture.Crop
        opaque: true
        alignY: Display.portrait ? 0.5 : Math.min(1, (root.width * root.rugShare - root.floorY) / (root.width - root.height))
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.floorY - height
        width: height * 0.66
        height: Display.portrait ? Math.min(980, root.floorY - 480) : 680

        RoomAvatar {
            objectName: "avatar"
            gender: "Boy"
            side: -1
        }
        RoomAvatar {
            objectName: "avatar"
            gender: "Girl"
            side: 1
        }
        Puff {
            objectName: "puff"
            anchors.centerIn: parent
            width: parent.height
        }
    }
    Button {
        objectName: "skinHairButton"
        x: root.width - width - Theme.margin
        y: 44
        text: checked ? "Done" : "My Look"
        icon: checked ? "icon:check" : "emoji:artist-palette"
        color: checked ? Theme.grass : Theme.white
    }
    SwatchPanel {
        objectName: "skinPanel"
    }
    SwatchPanel {
        objectName: "hairPanel"
        hair: true
    }
    Tray {
        objectName: "tray"
        y: root.height - height
        width: root.width
    }
    AvatarStudio {
        objectName: "thumbnailRenderer"
        width: 420
        height: width
    }
}
