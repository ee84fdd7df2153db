#pragma once

#include "engine/ui/particles.h"
#include "engine/world/animator.h"

/// What the runner takes from its bundle. All of these throw if the asset is missing.
namespace Quillon::Kinetra::RunnerAssets {

SceneObject& MakeModel(std::string_view pName, const ObjectRef& pParent);
/// One of the templates in UI/Effects.
ParticleEffect& MakeEffect(std::string_view pName, const ObjectRef& pParent);
AnimatorControllerPtr LoadClips();
std::string ReadText(std::string_view pName);

} // namespace Quillon::Kinetra::RunnerAssets
