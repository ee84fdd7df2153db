import QtQuick
import Kinetra.Kit

// A control with no looks but its focus ring: the base of every button. It is called by its spokenName, or else by the
// labels in it. For a look of your own, use `down`, `checked` and `interactable`.
Element {
    id: root

    property real radius: Theme.radius
    property bool showsRing: true

    role: Element.Button
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    FocusRing {
        visible: root.highlighted && root.showsRing
        innerRadius: root.radius
    }
}
