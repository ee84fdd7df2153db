import QtQuick

// For PointsAward: the view's title, and in its place the points bar while points are paid.
Item {
    property alias title: heading.text

    anchors.fill: parent

    TopTitle {
        id: heading
        objectName: "heading"
    }
    ProgressBar {
        objectName: "progressBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: Math.min(1200, parent.width - 640)
    }
}
