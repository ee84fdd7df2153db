import QtQuick
import Kinetra.Kit
import "../Parts"

Item {
    anchors.fill: parent

    Scenery {
        kind: "stadium"
    }
    Page {
        WorkoutPages {
            objectName: "pages"
            anchors.fill: parent
            anchors.topMargin: 50
        }
    }
    PointsAward {
        objectName: "award"
        title: "PICK A WORKOUT"
    }
}
