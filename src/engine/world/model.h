#pragma once

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

#include <map>

class QObject;

namespace Quillon {

struct ModelData;
struct MeshData;
struct StagedModel;

/// A ".model" text file (see docs/models.md), read and turned into meshes. It stays valid after its bundle has gone.
class ModelAsset {
public:
    /// Null if the bundle has no such model. A fault in the file is logged with its line.
    static std::shared_ptr<const ModelAsset> Load(const AssetBundle& pBundle, std::string_view pName);
    /// Reads text made at run time; the models it uses are looked for in the loaded bundle.
    static std::shared_ptr<const ModelAsset> Parse(std::string pName, std::string_view pText,
                                                   const AssetBundle* pBundle = nullptr);

    explicit ModelAsset(std::unique_ptr<ModelData> pData);
    ~ModelAsset();

    int TriangleCount() const;
    /// Makes the model under a 3D object. Its root has the model's name and a Model; each part is a scene object.
    SceneObject& Instantiate(const ObjectRef& pParent) const;

private:
    std::shared_ptr<const ModelData> _data;
};

using ModelAssetPtr = std::shared_ptr<const ModelAsset>;

/// The toon material of those shapes of one model instance that name it. Its properties are the colour slots,
/// textures and numbers that the model file mentions, and "_Color", which multiplies everything and can fade it.
class Material {
public:
    bool HasProperty(std::string_view pName) const;
    /// Setting a property that the material does not have does nothing.
    Color GetColor(std::string_view pName) const;
    void SetColor(std::string_view pName, Color pColor);
    float GetFloat(std::string_view pName) const;
    void SetFloat(std::string_view pName, float pValue);
    Sprite GetTexture(std::string_view pName) const;
    void SetTexture(std::string_view pName, const Sprite& pSprite);
    /// Shows a window of the texture; (0, 0) is its bottom-left corner.
    void SetTextureWindow(std::string_view pName, Vec2 pScale, Vec2 pOffset);
    Vec2 GetTextureOffset(std::string_view pName) const;

    // For the engine.
    struct State;
    explicit Material(std::unique_ptr<State> pState);
    ~Material();

private:
    friend class Model;
    std::unique_ptr<State> _state;
};

/// Sits on the root of a model instance.
class Model : public Component {
public:
    /// This instance's own material, made on first request; null if no shape names it. Shapes that name none are in
    /// "Default". Instances that never ask share their materials, which is cheaper.
    Material* GetMaterial(std::string_view pName = "Default");
    std::vector<Material*> GetMaterials();

    // For the engine.
    explicit Model(std::shared_ptr<StagedModel> pStaged) : _staged(std::move(pStaged)) {}
    void AddMesh(const MeshData& pMesh, SceneObject& pPart);

private:
    struct Drawn {
        const MeshData* mesh;
        Handle<SceneObject> part;
        QObject* model;
    };

    std::shared_ptr<StagedModel> _staged;
    std::vector<Drawn> _drawn;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> _materials;
};

} // namespace Quillon
