#pragma once

#include "games/runner/course/course_items.h"

namespace Quillon::Kinetra {

/// A volume ahead of a runner that tells of each obstacle as it comes within reach of a jump or a slide.
class ObstacleWarningController final : public Component {
public:
    /// A jump or slide that begins at this distance still ends beyond the obstacle, at either running speed.
    static constexpr float REACH = 7.4f;

    Event<const Obstacle&> OnObstacleInbound;

private:
    void OnCreated() override;
};

/// A longer volume across all lanes, which brings the slide obstacles down before their warning is given.
class SlideShakeCollider final : public Component {
    void OnCreated() override;
};

} // namespace Quillon::Kinetra
