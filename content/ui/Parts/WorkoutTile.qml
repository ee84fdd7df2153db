import QtQuick
import Kinetra.Kit

// A workout of a plan: it is read, not pressed. The group beside the card is what the screen reader reads.
Item {
    property alias workout: card.workout
    property alias text: card.text

    Group {}
    WorkoutCard {
        id: card
        anchors.fill: parent
        role: Element.Area
    }
}
