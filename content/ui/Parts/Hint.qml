import QtQuick
import Kinetra.Kit

// A quiet line of explanation, as wide as its column.
Label {
    width: parent ? parent.width : 0
    size: 56
    color: Theme.slate
    horizontalAlignment: Text.AlignLeft
}
