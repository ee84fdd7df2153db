import QtQuick
import Kinetra.Kit

// Set contentHeight, or contentWidth to scroll sideways. It clips, so keep 30 units clear around controls for their
// focus rings.
Flickable {
    id: root

    readonly property Item content: contentItem
    property color barColor: Theme.ink

    clip: true
    contentWidth: width
    contentHeight: height
    flickableDirection: Flickable.AutoFlickIfNeeded
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 6000
    flickDeceleration: 5000

    Rectangle {
        readonly property bool upright: root.contentHeight > root.height + 1

        parent: root
        visible: upright || root.contentWidth > root.width + 1
        x: upright ? root.width - 18 : root.width * root.visibleArea.xPosition
        y: upright ? root.height * root.visibleArea.yPosition : root.height - 18
        width: upright ? 14 : root.width * root.visibleArea.widthRatio
        height: upright ? root.height * root.visibleArea.heightRatio : 14
        radius: 7
        color: root.barColor
        opacity: 0.35
    }
}
