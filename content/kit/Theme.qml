pragma Singleton
import QtQuick

// Every colour and standard size. Sizes are in canvas units: 1500 span the screen's short side.
QtObject {
    readonly property color ink: "#013368"
    readonly property color sky: "#25A6FF"
    readonly property color ice: "#8FD3FF"
    readonly property color sun: "#FFC533"
    readonly property color grass: "#4CD06B"
    readonly property color coral: "#FF7A6B"
    readonly property color grape: "#B28CFF"
    readonly property color paper: "#F4F8FF"
    readonly property color white: "#FFFFFF"
    // For rules, wells and what is switched off.
    readonly property color mist: "#DCE6F5"
    // For secondary text on white or paper.
    readonly property color slate: "#47648C"
    readonly property color placeholder: "#B8C2D2"
    readonly property color error: "#C62F24"

    // The smallest text and the smallest control that are large enough on a phone 360 pixels wide.
    readonly property int textSmall: 52
    readonly property int touch: 184

    readonly property int textBody: 62
    readonly property int textLarge: 76
    readonly property int textTitle: 96
    readonly property int margin: 60
    readonly property int gap: 40
    readonly property int radius: 64
    readonly property int rim: 10
    readonly property int lip: 16
    // The height that the top bar takes.
    readonly property int topBar: 270

    readonly property string fontRegular: "Fredoka Medium"
    readonly property string fontBold: "Fredoka SemiBold"

    // The darker edge beneath a surface of this colour.
    function lipOf(face: color): color {
        return face.hslLightness > 0.88 ? "#B4C4DC" : Qt.hsva(face.hsvHue, Math.min(1, face.hsvSaturation + 0.14), face.hsvValue * 0.8, 1)
    }

    // Ink or white, whichever reads better on this colour.
    function textOn(face: color): color {
        const luminance = 0.2126 * face.r ** 2.2 + 0.7152 * face.g ** 2.2 + 0.0722 * face.b ** 2.2
        return luminance > 0.245 ? ink : white
    }
}
