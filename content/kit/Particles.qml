pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles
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

    signal restarted

    function restart() {
        particleSystem.reset()
        restarted()
    }

    ParticleSystem {
        id: particleSystem
        running: root.live
        paused: root.paused
    }
    Repeater {
        model: root.colors

        Item {
            id: stream

            required property int index
            required property color modelData

            anchors.fill: parent

            ImageParticle {
                system: particleSystem
                groups: ["stream" + stream.index]
                source: "image://sprite/" + root.sprite
                color: stream.modelData
                rotationVariation: root.spin > 0 ? 180 : 0
                rotationVelocityVariation: root.spin
            }
            Emitter {
                id: emitter
                anchors.fill: parent
                system: particleSystem
                group: "stream" + stream.index
                enabled: root.emitting
                emitRate: root.rate / root.colors.length
                maximumEmitted: Math.ceil((root.burst + root.rate * root.lifeSpan) / root.colors.length) + 1
                lifeSpan: root.lifeSpan * 800
                lifeSpanVariation: root.lifeSpan * 200
                size: root.size
                endSize: root.endSize
                sizeVariation: root.size / 4
                velocity: AngleDirection {
                    angle: root.direction - 90
                    angleVariation: root.spread
                    magnitude: root.speed * 0.7
                    magnitudeVariation: root.speed * 0.3
                }
                acceleration: PointDirection {
                    y: root.gravity
                }
            }
            Connections {
                target: root

                function onRestarted() {
                    emitter.burst(Math.ceil(root.burst / root.colors.length))
                }
            }
        }
    }
}
