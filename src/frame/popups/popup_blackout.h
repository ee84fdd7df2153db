#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// The dimming layer under one popup.
class PopupBlackout final : public Component {
public:
    /// Takes its share of a full fade's time.
    void Fade(float pOpacity, float pDelay = 0, Action pOnComplete = {});
    /// Clear, and still.
    void Reset();

    bool IsFadingOutForRemoval = false;

private:
    void OnCreated() override;
};

} // namespace Quillon::Kinetra
