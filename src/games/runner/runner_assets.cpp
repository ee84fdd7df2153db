/*
 * Loads the runner's models, clips and texts from its bundle and makes its effects from templates.
 * What comes from the bundle passes through Require, so a missing asset ends in an exception that
 * names it and not in a null pointer further on.
 */
#include "games/runner/runner_assets.h"

#include "engine/scene/scene.h"
#include "engine/world/model.h"
#include "frame/assets/asset_manager.h"

#include <fmt/format.h>

namespace Quillon::Kinetra::RunnerAssets {

namespace {

template <class T>
T Require(T pAsset, std::string_view pName) {
    // Works for whatever tests as false when empty, so callers can dereference the result at once.
    if (!pAsset)
        throw std::runtime_error(fmt::format("the runner's asset {} is missing", pName));
    return pAsset;
}

const AssetBundle& Bundle() {
    return *Require(AssetManager::Instance().GetAssetBundle(BundleType::Tag), "bundle");
}

} // namespace

SceneObject& MakeModel(std::string_view pName, const ObjectRef& pParent) {
    return Require(ModelAsset::Load(Bundle(), pName), pName)->Instantiate(pParent);
}

ParticleEffect& MakeEffect(std::string_view pName, const ObjectRef& pParent) {
    // HurdleBurst becomes UI/Effects/HurdleBurst.
    return Templates::Instantiate<ParticleEffect>(fmt::format("UI/Effects/{}", pName), pParent);
}

AnimatorControllerPtr LoadClips() {
    constexpr std::string_view NAME = "RunnerController";
    return Require(AnimatorController::Load(Bundle(), NAME), NAME);
}

std::string ReadText(std::string_view pName) {
    return *Require(Bundle().Read(pName, "txt"), pName);
}

} // namespace Quillon::Kinetra::RunnerAssets
