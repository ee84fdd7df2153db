import QtQuick
import QtQuick3D

Toon {
    property alias picture: input.texture
    // Scale and offset of the part of the picture that is shown.
    property vector4d window: Qt.vector4d(1, 1, 0, 0)
    property TextureInput decal: TextureInput {
        id: input
    }

    fragmentShader: "toon_textured.frag"
}
