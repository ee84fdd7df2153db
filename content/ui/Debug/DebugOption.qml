import QtQuick
import Kinetra.Kit

Button {
    width: parent ? parent.width : implicitWidth
}
