import QtQuick
import Kinetra.Kit

// A player's head and shoulders on a disc, filled in by ComponentAvatarButton from a PortraitStage.
Item {
    readonly property var backgrounds: ["Common/PortraitBackground0", "Common/PortraitBackground1",
        "Common/PortraitBackground2", "Common/PortraitBackground3", "Common/PortraitBackground4",
        "Common/PortraitBackground5"]

    width: Theme.touch
    height: width

    Picture {
        objectName: "portraitBackground"
        anchors.fill: parent
        sprite: "Common/PortraitBackground0"
    }
    Picture {
        objectName: "portraitPicture"
        anchors.fill: parent
        radius: width / 2
    }
}
