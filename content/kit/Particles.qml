pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// Sprites that fly out of this item's area: a `burst` of them at once, then `rate` a second. Played by ParticleEffect.
Item {
    id: root

    // White ones take the colours: kit/Confetti, kit/Dot, kit/Sparkle.
    property string sprite: "kit/Confetti"
    property var colors: [Theme.sun, Theme.coral, Theme.grass, Theme.grape, Theme.ice]
    property int burst: 60
    property real rate: 0
    property real lifeSpan: 2
    property real size: 56
    property real endSize: size
    property real speed: 900
    // Degrees clockwise from up, and how far to each side of that.
    property real direction: 0
    property real spread: 180
    property real gravity: 900
    property real spin: 360

    property bool live: false
    property bool emitting: false
    property bool paused: false
    property real clock: 0

    // When the steady stream stopped. Each sprite's place follows from the clock alone, so that it pauses exactly.
    property real stoppedAt: 0
    property int round: 0
    readonly property int streamCount: Math.ceil(rate * lifeSpan)

    function restart() {
        round += 1
    }

    // A number from 0 to 1 that is always the same for the same arguments.
    function chance(which: int, aspect: int): real {
        const wave = Math.sin(which * 12.9898 + aspect * 78.233 + round * 3.7) * 43758.5453
        return wave - Math.floor(wave)
    }

    onEmittingChanged: stoppedAt = clock

    Repeater {
        model: root.live ? root.burst + root.streamCount : 0

        Picture {
            required property int index
            readonly property bool streaming: index >= root.burst
            readonly property real since: root.clock - (streaming ? (index - root.burst) / root.rate : 0)
            readonly property real age: streaming ? since % root.lifeSpan : since
            readonly property real spent: age / (root.lifeSpan * (0.7 + 0.3 * root.chance(index, 0)))
            readonly property real angle: (root.direction + root.spread * (2 * root.chance(index, 1) - 1)) * Math.PI / 180
            readonly property real pace: root.speed * (0.35 + 0.65 * root.chance(index, 2))
            readonly property point start: Qt.point(root.width * root.chance(index, 3), root.height * root.chance(index, 4))
            readonly property real turn: root.spin * (2 * root.chance(index, 5) - 1)

            x: start.x + Math.sin(angle) * pace * age - width / 2
            y: start.y - Math.cos(angle) * pace * age + root.gravity * age * age / 2 - height / 2
            width: root.size
            height: root.size
            scale: 1 + (root.endSize / root.size - 1) * spent
            rotation: turn * (age + 1)
            opacity: since < 0 || (streaming && !root.emitting && root.clock - age > root.stoppedAt) ? 0 : (1 - spent) * 4
            sprite: root.sprite
            color: root.sprite.startsWith("kit/") ? root.colors[index % root.colors.length] : Theme.white
        }
    }
}
