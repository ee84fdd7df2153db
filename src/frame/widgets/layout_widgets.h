#pragma once

#include "engine/scene/component.h"
#include "frame/helpers/screen_utility.h"

#include <optional>

namespace Quillon::Kinetra {

/// Moves its object under the one that its item names in sceneObjectName, and destroys it when the view or popup
/// that it came from leaves use.
class MoveToSceneObject final : public Component {
    void OnStart() override;

    Property<std::string> _sceneObjectName{this, "sceneObjectName"};
    Property<bool> _moveAsFirstChild{this, "moveAsFirstChild"};
};

/// Moves its object onto the front canvas, where it stands.
class MoveToUICanvasFront final : public Component {
    void OnStart() override;
};

/// Pulls its object's edges in from the screen's rounded corners.
class RoundedCornersAdjuster final : public Component {
public:
    /// Each call starts from the edges as the first one found them.
    void AdjustLayout(RectOffset pMargins);

    bool marginOffsetLeft = true;
    bool marginOffsetRight = true;
    bool marginOffsetTop = true;
    bool marginOffsetBottom = true;

private:
    struct Frame {
        Vec2 centre, size;
    };
    std::optional<Frame> _initial;
};

} // namespace Quillon::Kinetra
