/*
 * Pops a set of pictures up from their resting place, flips through them by elapsed time and
 * shrinks them away again. PlayAnimation restarts the clock and OnUpdate advances it until the
 * time is up. Both directions of the pop run as tweens under one id, so a new pop replaces one
 * that is still running.
 */
#include "games/catch/catch_animated_quad.h"

#include "engine/world/stage.h"

namespace Quillon::Kinetra {

namespace {

constexpr float POP_TIME = 0.25f;
constexpr float ANIMATION_LENGTH = 2.5f;
constexpr float ANIMATION_DELAY = 0.5f;
constexpr float FRAME_LENGTH = 0.5f;
constexpr float LOOP_DELAY = 0.5f;
constexpr float VERTICAL_OFFSET = 1.5f;

} // namespace

void CatchAnimatedQuad::OnCreated() {
    _targetPosition = Object().LocalPosition();
    Object().SetLocalScale(0);
}

void CatchAnimatedQuad::PlayAnimation() {
    _totalTime = 0;
    Object().SetLocalPosition(_targetPosition);
    Object().SetLocalScale(0);
    Pop(true);
}

void CatchAnimatedQuad::EndAnimation() {
    Pop(false);
}

void CatchAnimatedQuad::Pop(bool pIn) {
    _playing = pIn;
    TweenFactory::Kill(TWEEN_ID);
    const float height = _targetPosition.y + (pIn ? VERTICAL_OFFSET : 0);
    Tweens().Scale(Object(), pIn ? 1 : 0, POP_TIME).Ease(Ease::Linear).Id(TWEEN_ID);
    Tweens().Move(Object(), Axis::Y, height, POP_TIME).Ease(Ease::Linear).Id(TWEEN_ID);
}

void CatchAnimatedQuad::Pause(bool pPause) {
    _paused = pPause;
    pPause ? TweenFactory::Pause(TWEEN_ID) : TweenFactory::Play(TWEEN_ID);
}

void CatchAnimatedQuad::OnUpdate(float pDeltaTime) {
    if (!_playing || _paused)
        return;
    Object().LookAt(Object().GetComponentInParent<Stage>()->GetCamera().Object().Position());
    _totalTime += pDeltaTime;
    // The first picture waits out the delay, and the last one stays through the pause between
    // laps. With three frames a lap takes 3 * 0.5 + 0.5 = 2 s, and at 1.7 s the index 3 is cut to
    // 2.
    const float lap =
        std::fmod(std::max(_totalTime - ANIMATION_DELAY, 0.f), _frames.size() * FRAME_LENGTH + LOOP_DELAY);
    const size_t shown = std::min(static_cast<size_t>(lap / FRAME_LENGTH), _frames.size() - 1);
    for (size_t frame = 0; frame < _frames.size(); ++frame)
        _frames[frame]->SetActive(frame == shown);
    if (_totalTime >= ANIMATION_LENGTH)
        EndAnimation();
}

} // namespace Quillon::Kinetra
