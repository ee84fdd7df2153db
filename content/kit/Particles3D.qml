import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Kinetra.Kit

// Sprites that fly out of a 3D object and move along with it: a `burst` of them at once, then `rate` a second.
// The root of a template that ParticleEffect plays.
Node {
    id: root

    property string sprite: "kit/Sparkle"
    property color color: Theme.sun
    // How far each one's colour may stray, from 0 to 1.
    property real colorVariation: 0
    property int burst: 20
    property real rate: 0
    property real lifeSpan: 0.8
    property real size: 0.4
    property real endSize: size / 3
    // How far from the origin they start.
    property real radius: 0
    property vector3d velocity: Qt.vector3d(0, 2, 0)
    property vector3d scatter: Qt.vector3d(3, 2, 3)
    property real gravity: 6

    property bool live: false
    property bool emitting: false
    property bool paused: false
    property real clock: 0

    // The engine fills it with the sprite.
    readonly property Texture texture: spriteTexture

    function restart() {
        particleSystem.reset()
        emitter.burst(burst)
    }

    ParticleSystem3D {
        id: particleSystem
        visible: root.live
        running: false
        useRandomSeed: false
        time: root.clock * 1000

        SpriteParticle3D {
            id: spriteParticle
            maxAmount: root.burst + Math.ceil(root.rate * root.lifeSpan) + 1
            billboard: true
            color: root.color
            colorVariation: Qt.vector4d(root.colorVariation, root.colorVariation, root.colorVariation, 0)
            fadeInDuration: 0
            fadeOutDuration: root.lifeSpan * 300
            particleScale: 1
            sprite: Texture {
                id: spriteTexture
            }
        }
        ParticleEmitter3D {
            id: emitter
            particle: spriteParticle
            emitRate: root.emitting ? root.rate : 0
            lifeSpan: root.lifeSpan * 850
            lifeSpanVariation: root.lifeSpan * 150
            particleScale: root.size
            particleEndScale: root.endSize
            particleRotationVariation: Qt.vector3d(0, 0, 180)
            particleRotationVelocityVariation: Qt.vector3d(0, 0, 200)
            shape: ParticleShape3D {
                type: ParticleShape3D.Sphere
                extents: Qt.vector3d(root.radius, root.radius, root.radius)
            }
            velocity: VectorDirection3D {
                direction: Qt.vector3d(root.velocity.x, root.velocity.y, -root.velocity.z)
                directionVariation: root.scatter
            }
        }
        Gravity3D {
            magnitude: root.gravity
        }
    }
}
