#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// The track, what stands beside it, and the sky. Stretches that the camera has passed are put ahead of it again,
/// beyond the fog, so the ground never ends.
class Landscape final : public Component {
public:
    /// Arranges everything around the camera's place.
    void Follow(Vec3 pCamera);
    /// The rest of the world has been moved back by this much.
    void ResetRelativeToOrigin(float pOffset);

private:
    void OnCreated() override;

    std::vector<Handle<SceneObject>> _stretches;
    Handle<SceneObject> _sky;
};

} // namespace Quillon::Kinetra
