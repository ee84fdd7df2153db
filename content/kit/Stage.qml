import QtQuick
import QtQuick3D
import Kinetra.Kit

// A 3D world. Positions are the app's: x right, y up, z forward. Children are drawn over it.
Item {
    id: root

    property vector3d cameraPosition: Qt.vector3d(0, 1, 6)
    property vector3d cameraTarget: Qt.vector3d(0, 1, 0)
    property real fieldOfView: 25
    property real farthest: 400
    property color color: "transparent"
    property color lightColor: Theme.white
    property color fogColor: Theme.white
    property real fogNear: 10000
    property real fogFar: 20000
    // Smooth edges come from rendering half as many pixels again each way. That looks as good as four samples a
    // pixel and takes half their memory, which is large where there is no GPU.
    property bool antialiased: true
    // Draws straight into the window, beneath all of the UI and without smoothing: the fastest way for a stage that
    // fills the screen. Its model has to cover the sky.
    property bool direct: false
    // Rendered pixels for each pixel on screen, before smoothing.
    property real resolution: 1
    readonly property real rendered: root.antialiased && !root.direct ? 1.5 * root.resolution : root.resolution

    readonly property View3D view: view3d
    readonly property Node world: worldNode
    readonly property Node camera: cameraNode

    View3D {
        id: view3d
        // Laid out in pixels, since that is the size at which it renders.
        width: Math.max(1, Math.round(root.width / scale))
        height: Math.max(1, Math.round(root.height / scale))
        scale: 1 / (Display.pixelScale * root.rendered)
        transformOrigin: Item.TopLeft
        enabled: false
        renderMode: root.direct ? View3D.Underlay : View3D.Offscreen
        camera: cameraNode
        environment: SceneEnvironment {
            backgroundMode: root.color.a > 0 ? SceneEnvironment.Color : SceneEnvironment.Transparent
            clearColor: root.color
            antialiasingMode: SceneEnvironment.NoAA
        }

        Node {
            id: worldNode

            PerspectiveCamera {
                id: cameraNode
                // A stage that draws straight into the window shares its depth with the 2D items drawn over it. With
                // a nearer clipping plane, a house close to the camera lies deeper and no longer hides a box there.
                clipNear: root.direct ? 0.05 : 0.3
                clipFar: root.farthest
                frustumCullingEnabled: true
            }
        }
    }
}
