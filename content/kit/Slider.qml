import QtQuick
import Kinetra.Kit

// Give it a spokenName.
Pressable {
    id: root

    property real from: 0
    property real to: 1
    property real step: 0
    property real value: 0
    readonly property real share: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    function change(wanted: real) {
        const snapped = step > 0 ? from + Math.round((wanted - from) / step) * step : wanted
        value = Math.max(from, Math.min(to, snapped))
        edited()
    }

    function follow(position: point) {
        change(from + (to - from) * (position.x - knob.width / 2) / (width - knob.width))
    }

    role: Element.Slider
    spokenValue: Math.round(value * 100) / 100
    implicitWidth: 800
    onPointerPressed: position => follow(position)
    onPointerMoved: position => follow(position)
    onStepped: direction => change(value + direction * (step > 0 ? step : (to - from) / 20))

    Bar {
        anchors.centerIn: parent
        width: parent.width
        height: 60
        fillColor: Theme.sky
        fillAmount: root.share
    }
    Slab {
        id: knob
        x: (root.width - width) * root.share
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 120
        lip: 10
        radius: 55
        color: Theme.sun
    }
}
