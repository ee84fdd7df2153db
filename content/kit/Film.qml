import QtQuick

// A silent loop, played by the engine's Film.
Item {
    id: root

    property string file
    property bool playing: false

    AnimatedImage {
        anchors.fill: parent
        source: root.file
        paused: !root.playing
        cache: false
        fillMode: Image.PreserveAspectCrop
    }
}
