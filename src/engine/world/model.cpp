/*
 * Turns built model data into scene objects and gives a model instance its own materials on
 * demand. Instantiate stages the data, creates the parts, puts a Model on the root and has it draw
 * the meshes with the staged materials. The first GetMaterial for a name copies that material's
 * defaults and redresses the meshes that use it. From then on the setters of Material go through
 * State::Set, which pushes the values to the toolkit materials made for that copy.
 */
#include "engine/world/model.h"

#include "engine/core/per_run.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"
#include "engine/world/asset_cache.h"
#include "engine/world/box_trigger.h"
#include "engine/world/stage_resources.h"

#include <QQmlListReference>

namespace Quillon {
namespace {

PerRun<AssetCache<ModelAsset>> s_Cache;

void Dress(QObject& pModel, QObject* pMaterial) {
    const QQmlListReference materials(&pModel, "materials");
    materials.clear();
    materials.append(pMaterial);
}

template <class Map>
typename Map::mapped_type ValueOf(const Map& pMap, std::string_view pName) {
    const auto found = pMap.find(pName);
    return found == pMap.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

struct Material::State {
    template <class Map>
    void Set(Map& pMap, std::string_view pName, const typename Map::mapped_type& pValue) {
        // Only a name that is already in the map can be set. The exchange stores the new value and
        // hands back the old one, so setting 0.5 over 0.5 stops here and the toolkit materials are
        // not touched.
        const auto found = pMap.find(pName);
        if (found == pMap.end() || std::exchange(found->second, pValue) == pValue)
            return;
        for (const auto& [finish, material] : drawn)
            stage->Apply(*material, finish, values);
    }

    Handle<StageResources> stage;
    MaterialData values;
    std::map<Finish, QObject*> drawn;
};

ModelAssetPtr ModelAsset::Load(const AssetBundle& pBundle, std::string_view pName) {
    return s_Cache->Load(pBundle, pName, "model");
}

ModelAssetPtr ModelAsset::Parse(std::string pName, std::string_view pText, const AssetBundle* pBundle) {
    // The data starts out with just a root part. If Build throws, the assignment does not take
    // place and that root remains, which Instantiate needs because it takes parts.front().
    auto data = std::make_unique<ModelData>(ModelData{{{pName}}});
    Log::Guarded([&] { *data = ModelData::Build(pName, pText, pBundle); });
    return std::make_shared<ModelAsset>(std::move(data));
}

ModelAsset::ModelAsset(std::unique_ptr<ModelData> pData) : _data(std::move(pData)) {}

ModelAsset::~ModelAsset() = default;

int ModelAsset::TriangleCount() const {
    qsizetype bytes = 0;
    for (const MeshData& mesh : _data->meshes)
        bytes += mesh.indices.size();
    // Three indices make a triangle: with 4-byte indices, 72 bytes are 18 indices and so 6
    // triangles.
    return static_cast<int>(bytes / (3 * sizeof(unsigned)));
}

SceneObject& ModelAsset::Instantiate(const ObjectRef& pParent) const {
    auto staged = StageResources::Around(*pParent).Stage(_data);
    std::vector<SceneObject*> parts;
    for (const PartData& data : _data->parts) {
        // The root goes under the given parent. Any other part finds its own parent already in the
        // list, because the data holds parents before their children.
        SceneObject& part = (parts.empty() ? *pParent : *parts[data.parent]).CreateChild(data.name);
        part.SetTag(data.tag);
        part.SetLocalPosition(data.position);
        part.SetLocalRotation(data.rotation);
        part.SetLocalScale(data.scale);
        if (data.hidden)
            part.SetActive(false);
        if (data.trigger) {
            auto& trigger = part.AddComponent<BoxTrigger>();
            std::tie(trigger.center, trigger.size) = *data.trigger;
        }
        parts.push_back(&part);
    }
    Model& model = parts.front()->AddComponent<Model>(std::move(staged));
    for (const MeshData& mesh : _data->meshes)
        model.AddMesh(mesh, *parts[mesh.part]);
    return *parts.front();
}

void Model::AddMesh(const MeshData& pMesh, SceneObject& pPart) {
    QObject* model =
        Host::Get().CreateInline("import QtQuick3D; Model { castsShadows: false }", &pPart.Place().Native());
    // Geometries are looked up by the address of the mesh, so pMesh has to be the very object in
    // the staged data and not a copy. Drawn keeps that address too.
    model->setProperty("geometry", QVariant::fromValue(_staged->geometries.at(&pMesh)));
    Dress(*model, _staged->materials.at(pMesh.finish));
    _drawn.push_back({&pMesh, pPart, model});
}

Material* Model::GetMaterial(std::string_view pName) {
    if (const auto own = _materials.find(pName); own != _materials.end())
        return own->second.get();
    const auto defaults = _staged->data->materials.find(pName);
    if (defaults == _staged->data->materials.end())
        return nullptr;

    // From here on this name has its own values; the staged defaults stay as they are for other
    // instances.
    auto state = std::make_unique<Material::State>(Material::State{_staged->stage, defaults->second});
    state->values.colors.try_emplace("_Color");
    // A window over the whole texture is entered for each one, as SetTextureWindow would otherwise
    // find no entry to change.
    for (const auto& [name, sprite] : state->values.textures)
        state->values.windows[name] = {{1, 1}, {0, 0}};
    for (const Drawn& drawn : _drawn) {
        const Finish& finish = drawn.mesh->finish;
        if (finish.material != pName || !drawn.part)
            continue;
        // One toolkit material serves all meshes of the same finish; the reference lets the first
        // of them fill the entry. Only meshes already in _drawn are switched, so AddMesh has to
        // come before the first request.
        QObject*& material = state->drawn[finish];
        if (!material) {
            material = state->stage->MakeMaterial(finish, NodePlacement::Of(Object()).Node());
            state->stage->Apply(*material, finish, state->values);
        }
        Dress(*drawn.model, material);
    }
    return _materials.emplace(pName, std::make_unique<Material>(std::move(state))).first->second.get();
}

std::vector<Material*> Model::GetMaterials() {
    std::vector<Material*> materials;
    // Asking for all of them gives this instance a copy of every material in the data, and so ends
    // the sharing.
    for (const auto& [name, values] : _staged->data->materials)
        materials.push_back(GetMaterial(name));
    return materials;
}

Material::Material(std::unique_ptr<State> pState) : _state(std::move(pState)) {}

// Defined here because the unique_ptr needs the complete State to delete it.
Material::~Material() = default;

bool Material::HasProperty(std::string_view pName) const {
    const MaterialData& values = _state->values;
    return values.colors.contains(pName) || values.floats.contains(pName) || values.textures.contains(pName);
}

Color Material::GetColor(std::string_view pName) const {
    return ValueOf(_state->values.colors, pName);
}

void Material::SetColor(std::string_view pName, Color pColor) {
    _state->Set(_state->values.colors, pName, pColor);
}

float Material::GetFloat(std::string_view pName) const {
    return ValueOf(_state->values.floats, pName);
}

void Material::SetFloat(std::string_view pName, float pValue) {
    _state->Set(_state->values.floats, pName, pValue);
}

Sprite Material::GetTexture(std::string_view pName) const {
    return ValueOf(_state->values.textures, pName);
}

void Material::SetTexture(std::string_view pName, const Sprite& pSprite) {
    _state->Set(_state->values.textures, pName, pSprite);
}

Vec2 Material::GetTextureOffset(std::string_view pName) const {
    return ValueOf(_state->values.windows, pName).second;
}

void Material::SetTextureWindow(std::string_view pName, Vec2 pScale, Vec2 pOffset) {
    _state->Set(_state->values.windows, pName, {pScale, pOffset});
}

} // namespace Quillon
