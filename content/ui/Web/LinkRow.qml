import QtQuick
import Kinetra.Kit

// One of the resource links.
Button {
    width: parent ? parent.width : implicitWidth
    icon: "icon:book-open-text"
    color: Theme.ice
    textSize: Theme.textBody
}
