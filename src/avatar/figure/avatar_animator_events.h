#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// Sits on a costume and relays the end of each clip, and its footsteps.
class AvatarAnimatorEvents final : public Component {
public:
    Event<> OnAnimationDonePlaying;
    Event<> OnFootstep;

protected:
    void OnCreated() override;
};

} // namespace Quillon::Kinetra
