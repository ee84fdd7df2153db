#pragma once

#include "engine/ui/particles.h"
#include "engine/world/animator.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// What a game takes from its bundle. All of these throw if the asset is missing.
struct GameAssets {
    SceneObject& MakeModel(std::string_view pName, const ObjectRef& pParent) const;
    AnimatorControllerPtr LoadClips(std::string_view pName) const;
    std::string ReadText(std::string_view pName) const;
    /// One of the templates in UI/Effects.
    static ParticleEffect& MakeEffect(std::string_view pName, const ObjectRef& pParent);

    BundleType bundle;
};

} // namespace Quillon::Kinetra
