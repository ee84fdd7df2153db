import QtQuick
import Kinetra.Kit

// A workout of a plan: it is read, not pressed.
WorkoutCard {
    role: Element.Label
}
