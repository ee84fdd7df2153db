#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// The sparkling announcement of the victory lap.
class OverlayAnimationHandler final : public Component {
public:
    /// Shows it for a few seconds.
    void StartAnimation();
    /// Takes it away at once.
    void ResetAnimation();

private:
    void AnimateSparkles();

    BoundList<SceneObject> _sparkles{this, "sparkle"};
    Bound<SceneObject> _band{this, "band"};
    Scope _showing;
};

} // namespace Quillon::Kinetra
