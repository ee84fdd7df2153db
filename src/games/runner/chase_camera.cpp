#include "games/runner/chase_camera.h"

namespace Quillon::Kinetra {

namespace {

constexpr float CAM_X_ROT = 17.73f;
constexpr float CAM_SMOOTH_TIME = 0.1f;
/// The share of a slide that the camera takes to come down.
constexpr float DUCK_SHARE = 0.55f;
constexpr float RISE_SECONDS = 0.15f;
constexpr Vec3 CLOSE_IN_BY{0, -2, 1.5f};
constexpr float CLOSE_IN_SECONDS = 3;

} // namespace

void ChaseCamera::Setup(Vec3 pPlayer) {
    _slide.Kill();
    _crouch = 0;
    _velocity = {};
    Object().SetPosition(pPlayer + STAND_FOLLOW_DISTANCE);
    Object().SetLocalEuler({CAM_X_ROT, 0, 0});
}

// One exact step of a critically damped spring.
void ChaseCamera::Follow(Vec3 pPlayer, float pDeltaTime) {
    constexpr float STIFFNESS = 2 / CAM_SMOOTH_TIME;
    const Vec3 target = pPlayer + Lerp(STAND_FOLLOW_DISTANCE, SLIDE_FOLLOW_DISTANCE, _crouch);
    const Vec3 gap = Object().Position() - target;
    const Vec3 drift = (_velocity + gap * STIFFNESS) * pDeltaTime;
    const float decay = std::exp(-STIFFNESS * pDeltaTime);
    _velocity = (_velocity - drift * STIFFNESS) * decay;
    Object().SetPosition(target + (gap + drift) * decay);
}

void ChaseCamera::Slide(float pDuration) {
    const auto setCrouch = [this](float pCrouch) { _crouch = pCrouch; };
    _slide.Kill();
    _slide = Tweens()
                 .Sequence()
                 .Insert(0, Tweens().Value(_crouch, 1, pDuration * DUCK_SHARE, setCrouch))
                 .Insert(pDuration, Tweens().Value(1, 0, RISE_SECONDS, setCrouch));
}

// The height is taken from the standing place, since a run can also end in the middle of a slide or a jump.
Tween ChaseCamera::CloseIn(Vec3 pPlayer) {
    const Vec3 end = Vec3(pPlayer.x, STAND_FOLLOW_DISTANCE.y, Object().Position().z) + CLOSE_IN_BY;
    return Tweens().Move(Object(), end, CLOSE_IN_SECONDS).Ease(Ease::InOutSine);
}

} // namespace Quillon::Kinetra
