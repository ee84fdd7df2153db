import QtQuick
import Kinetra.Kit

Label {
    size: Theme.textTitle
    bold: true
}
