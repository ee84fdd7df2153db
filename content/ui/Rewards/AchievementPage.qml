import QtQuick
import Kinetra.Kit

// Three tiles, side by side or one above the other.
Grid {
    anchors.centerIn: parent
    columns: Display.portrait ? 1 : 3
    spacing: 50
}
