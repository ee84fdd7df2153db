#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// A developer's tweak panel with sliders for the scoring. Goes on a UI object over the game.
class DebugManagerRedLightGreenLight final : public Component {
public:
    QUILLON_NESTED_ENUM(ControlID, MaxShakingDuration, MaxFreezingDuration, ScoreMultiplier, BaseFreezingPoint,
                        FreezingBonusIncrement);

private:
    void OnStart() override;
};

} // namespace Quillon::Kinetra
