#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// A developer's tweak panel with a slider for the player's speed. Goes on a UI object over the runner.
class DebugManagerTag final : public Component {
public:
    QUILLON_NESTED_ENUM(ControlID, SPEED, NONE);

private:
    void OnStart() override;
};

} // namespace Quillon::Kinetra
