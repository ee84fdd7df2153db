import QtQuick
import Kinetra.Kit

// Text that wraps in its width. With a height and `fontSizeMode: Text.Fit` it shrinks to fit, down to the least size.
Text {
    id: root

    property int size: Theme.textBody
    property bool bold: false
    property alias spokenName: element.spokenName
    property alias order: element.order
    property alias autoSelect: element.autoSelect
    // Off for text that is only decoration, or is spoken some other way.
    property alias readable: element.readable

    color: Theme.ink
    linkColor: color
    font.family: bold ? Theme.fontBold : Theme.fontRegular
    font.pixelSize: size
    // The bold face pairs some capitals so tightly that they run together: "IV" reads as "M".
    font.kerning: !bold
    minimumPixelSize: Math.min(size, Theme.textSmall)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    onLinkActivated: link => element.linkActivated(link)

    Element {
        id: element
        role: Element.Label
        spokenValue: root.text
    }
}
