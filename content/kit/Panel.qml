import QtQuick
import Kinetra.Kit

// A white card that holds other things.
Slab {
    rim: 0
}
