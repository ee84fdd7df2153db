#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// Goes on the camera, and keeps it behind and above the player.
class ChaseCamera final : public Component {
public:
    static constexpr Vec3 STAND_FOLLOW_DISTANCE{0, 4.14f, -4.35f};
    static constexpr Vec3 SLIDE_FOLLOW_DISTANCE = STAND_FOLLOW_DISTANCE.Scaled({1, 0.45f, 0.8f});

    /// Jumps to its place behind the player.
    void Setup(Vec3 pPlayer);
    void Follow(Vec3 pPlayer, float pDeltaTime);
    /// Ducks with the player for the length of a slide.
    void Slide(float pDuration);
    /// Comes down for a close look at the player.
    Tween CloseIn(Vec3 pPlayer);
    void Pause() { _slide.Pause(); }
    void Unpause() { _slide.Play(); }

private:
    Vec3 _velocity;
    /// From 0, standing, to 1, sliding.
    float _crouch = 0;
    Tween _slide;
};

} // namespace Quillon::Kinetra
