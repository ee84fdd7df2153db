import QtQuick
import QtQuick3D
import Kinetra.Kit

// The one material of all models. Its properties are the shaders' uniforms; the engine fills them.
CustomMaterial {
    property Stage stage
    // 0 opaque, 1 see-through, 2 fading as a whole.
    property int blending: 0
    property vector4d tint: Qt.vector4d(1, 1, 1, 1)
    property vector4d slot1
    property vector4d slot2
    property vector4d slot3
    property vector4d slot4
    property vector4d slot5
    property vector4d slot6
    property vector4d slot7
    property vector4d slot8
    property vector3d light: stage ? Qt.vector3d(stage.lightColor.r, stage.lightColor.g, stage.lightColor.b) : Qt.vector3d(1, 1, 1)
    property vector3d fog: stage ? Qt.vector3d(stage.fogColor.r, stage.fogColor.g, stage.fogColor.b) : Qt.vector3d(1, 1, 1)
    property vector2d fogRange: stage ? Qt.vector2d(stage.fogNear, stage.fogFar) : Qt.vector2d(0, 1)

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "toon.vert"
    fragmentShader: "toon.frag"
    sourceBlend: blending ? CustomMaterial.One : CustomMaterial.NoBlend
    destinationBlend: blending ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
    depthDrawMode: blending === 2 ? Material.AlwaysDepthDraw : Material.OpaqueOnlyDepthDraw
}
