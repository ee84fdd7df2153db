#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/io/asset_bundle.h"

#include <QByteArray>

namespace Quillon {

inline constexpr size_t COLOR_SLOTS = 8;

/// As the shader reads it, in the toolkit's coordinates.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 texture;
    /// 0 for none, else the colour slot from 1 that multiplies the colour.
    float slot;
    /// 0 lit, 1 unlit, 2 unlit and beyond the fog.
    float lighting;
    Color color;
};

struct MaterialData {
    std::vector<std::string> slots;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Sprite, std::less<>> textures;
    /// The scale and the offset of those textures that show only a window.
    std::map<std::string, std::pair<Vec2, Vec2>, std::less<>> windows;
};

/// What a mesh is drawn with.
struct Finish {
    std::string material;
    /// The name of one of the material's textures, or empty.
    std::string texture;
    bool blended = false;

    auto operator<=>(const Finish&) const = default;
};

/// All the shapes of one part that have the same finish: one draw call.
struct MeshData {
    size_t part;
    Finish finish;
    QByteArray vertices;
    QByteArray indices;
    Vec3 least, most;
};

struct PartData {
    std::string name;
    std::string tag;
    size_t parent = 0;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::All(1);
    bool hidden = false;
    /// The centre and size of its BoxTrigger, if it has one.
    std::optional<std::pair<Vec3, Vec3>> trigger;
};

struct ModelData {
    /// Throws on a fault in the text.
    static ModelData Build(const std::string& pName, std::string_view pText, const AssetBundle* pBundle);

    /// The root comes first, and every part after its parent.
    std::vector<PartData> parts;
    std::vector<MeshData> meshes;
    std::map<std::string, MaterialData, std::less<>> materials;
};

} // namespace Quillon
