/*
 * Turns a failed lookup of a bundle or asset into an exception that names it, so that the loaders
 * here can use each result without a check of their own. Effects come from the shared templates
 * instead and need no bundle.
 */
#include "games/frame/game_assets.h"

#include "engine/scene/scene.h"
#include "engine/world/model.h"
#include "frame/assets/asset_manager.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

// T is whatever tests false when nothing was found. The value is handed back, so the check can sit
// inside a longer expression.
template <class T>
T Require(T pAsset, std::string_view pName) {
    if (!pAsset)
        throw std::runtime_error(fmt::format("the game's asset {} is missing", pName));
    return pAsset;
}

const AssetBundle& Loaded(BundleType pBundle) {
    return *Require(AssetManager::Instance().GetAssetBundle(pBundle), EnumName(pBundle));
}

} // namespace

SceneObject& GameAssets::MakeModel(std::string_view pName, const ObjectRef& pParent) const {
    return Require(ModelAsset::Load(Loaded(bundle), pName), pName)->Instantiate(pParent);
}

AnimatorControllerPtr GameAssets::LoadClips(std::string_view pName) const {
    return Require(AnimatorController::Load(Loaded(bundle), pName), pName);
}

std::string GameAssets::ReadText(std::string_view pName) const {
    return *Require(Loaded(bundle).Read(pName, "txt"), pName);
}

ParticleEffect& GameAssets::MakeEffect(std::string_view pName, const ObjectRef& pParent) {
    return Templates::Instantiate<ParticleEffect>(fmt::format("UI/Effects/{}", pName), pParent);
}

} // namespace Quillon::Kinetra
