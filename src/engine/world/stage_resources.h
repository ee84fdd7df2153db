#pragma once

#include "engine/scene/component.h"
#include "engine/world/model_data.h"

class QObject;
class QQuick3DObject;

namespace Quillon {

class StageResources;

/// A model's meshes and shared materials, as one stage holds them.
struct StagedModel {
    std::shared_ptr<const ModelData> data;
    Handle<StageResources> stage;
    /// Parent of all the rest.
    QQuick3DObject* anchor = nullptr;
    std::map<const MeshData*, QObject*> geometries;
    std::map<Finish, QObject*> materials;
};

/// The toolkit's meshes, materials and textures belong to one 3D view and have to go with it, so each stage has its
/// own. Sits on the stage's root.
class StageResources final : public Component {
public:
    /// Throws if the object is on no stage.
    static StageResources& Around(const SceneObject& pObject);

    std::shared_ptr<StagedModel> Stage(const std::shared_ptr<const ModelData>& pData);
    QObject* MakeMaterial(const Finish& pFinish, QQuick3DObject& pOwner);
    void Apply(QObject& pMaterial, const Finish& pFinish, const MaterialData& pValues);
    /// Gives one of the toolkit's textures a sprite's pixels.
    static void Fill(QObject& pTexture, const Sprite& pSprite, bool pPremultiplied);

private:
    QObject* TextureFor(const Sprite& pSprite);

    /// The one used last comes last.
    std::vector<std::shared_ptr<StagedModel>> _models;
    std::map<Sprite, QObject*> _textures;
};

} // namespace Quillon
