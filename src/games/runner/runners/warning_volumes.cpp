/*
 * Puts trigger boxes ahead of a runner and passes on the obstacles that enter them. WatchAhead
 * builds both: the narrow one raises an event, the wide one makes slide obstacles rumble.
 */
#include "games/runner/runners/warning_volumes.h"

#include "engine/world/box_trigger.h"
#include "games/runner/course/segment.h"

namespace Quillon::Kinetra {

namespace {

/// Reaches the ground from the top of a jump.
constexpr float HEIGHT = 8;
constexpr float RUMBLE_REACH = 26;
// Two and a half lanes to each side, so from an outer lane the far one, two lanes away, is still
// covered.
constexpr float LANES_IN_SIGHT = 5;

void WatchAhead(Component& pOwner, float pWidth, float pReach, std::function<void(Obstacle&)> pOnObstacle) {
    auto& volume = pOwner.Object().AddComponent<BoxTrigger>();
    // Half the reach ahead, so the box starts at the runner: a reach of 7.4 is centred at 3.7.
    volume.center = {0, 0, pReach / 2};
    volume.size = {pWidth, HEIGHT, pReach};
    volume.OnEnter.Add(pOwner, [onObstacle = std::move(pOnObstacle)](BoxTrigger& pOther) {
        if (auto* obstacle = pOther.Object().GetComponent<Obstacle>())
            onObstacle(*obstacle);
    });
}

} // namespace

void ObstacleWarningController::OnCreated() {
    WatchAhead(*this, Segment::LANE_SIZE, REACH, [this](Obstacle& pObstacle) { OnObstacleInbound(pObstacle); });
}

void SlideShakeCollider::OnCreated() {
    WatchAhead(*this, LANES_IN_SIGHT * Segment::LANE_SIZE, RUMBLE_REACH, [](Obstacle& pObstacle) {
        if (pObstacle.Type() == ObstacleType::Duck)
            pObstacle.Rumble();
    });
}

} // namespace Quillon::Kinetra
