import QtQuick
import Kinetra.Kit

// A white card with a pictogram and a title above a column. Give its children `width: parent.width`.
Item {
    id: root

    default property alias body: column.data
    property alias title: titleLabel.text
    property alias icon: picture.sprite
    // Room at the right of the title.
    property real titleMargin: 0
    property real headerHeight: 170
    // Where the whole card comes in the reading order; 0 leaves it in the order of the template.
    property alias order: group.order

    width: parent ? parent.width : 0
    implicitHeight: column.y + column.height + 66
    data: [
        Group {
            id: group
        },
        Panel {
            anchors.fill: parent
        },
        Picture {
            id: picture
            x: 50
            anchors.verticalCenter: titleLabel.verticalCenter
            width: 104
            height: width
        },
        Heading {
            id: titleLabel
            x: 184
            y: 16
            width: root.width - x - 40 - root.titleMargin
            height: root.headerHeight - y
            size: Theme.textLarge
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignLeft
        },
        Column {
            id: column
            x: 50
            y: root.headerHeight
            width: root.width - 2 * x
            spacing: 34
        }
    ]
}
