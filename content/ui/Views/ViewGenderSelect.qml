import QtQuick
import Kinetra.Kit
import "../Room"

Item {
    id: root

    anchors.fill: parent

    Scenery {
        kind: "stadium"
        landShare: Display.portrait ? 0.62 : 0.68
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (Display.portrait ? root.height * 0.78 : root.height - 330) - height
        width: 620
        height: Display.portrait ? 940 : 760

        Candidate {
            objectName: "candidate"
            gender: "Girl"
            side: -1
        }
        Candidate {
            objectName: "candidate"
            gender: "Boy"
            side: 1
        }
    }
    SwatchPanel {
        objectName: "skinPanel"
    }
    SwatchPanel {
        objectName: "hairPanel"
        hair: true
    }
}
