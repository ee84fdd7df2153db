#pragma once

#include "engine/scene/scene_object.h"

namespace Quillon::Kinetra {

/// Fills the start-up hooks that register the player's, the parent's and the teacher's proxies.
void RegisterData();
/// Adds the data manager and the sync client to the launch scene.
void AddDataManagers(SceneObject& pParent);

} // namespace Quillon::Kinetra
