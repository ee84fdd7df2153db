/*
 * Plays a short overlay in which a band fades in, sparkles follow, and everything is taken away
 * after three seconds. Every tween and delayed call belongs to the _showing scope, so resetting
 * that scope cancels whatever is still to come.
 */
#include "workouts/player/overlay_animation_handler.h"

#include "frame/helpers/lists.h"

namespace Quillon::Kinetra {
namespace {

constexpr float SHOW_SECONDS = 3;
constexpr float TEXT_FADE_SECONDS = 0.2f;
constexpr float SPARKLES_DELAY = 0.3f;
constexpr float SPARKLE_ANIMATION_TIME = 0.1f;
constexpr float MIN_SCALE_RANGE = 0.2f;
constexpr float MAX_SCALE_RANGE = 0.7f;

} // namespace

void OverlayAnimationHandler::StartAnimation() {
    // Clears an earlier showing first, or its pending end would cut this one short.
    ResetAnimation();
    SetActive(true);
    Shuffle(_sparkles);
    const TweenFactory tweens(_showing);
    tweens.Fade(_band, 1, TEXT_FADE_SECONDS);
    tweens.DelayedCall(SPARKLES_DELAY, [this] { AnimateSparkles(); });
    tweens.DelayedCall(SHOW_SECONDS, [this] { ResetAnimation(); });
}

void OverlayAnimationHandler::ResetAnimation() {
    _showing.Reset();
    SetActive(false);
    _band->SetAlpha(0);
    for (const auto& sparkle : _sparkles) {
        sparkle->SetLocalScale(0);
        sparkle->SetAlpha(0);
    }
}

void OverlayAnimationHandler::AnimateSparkles() {
    const TweenFactory tweens(_showing);
    float seconds = 0;
    for (const auto& sparkle : _sparkles) {
        // All the sparkles start together but take 0, 0.1, 0.2 seconds and so on, which makes them
        // appear in turn; the shuffle in StartAnimation varies that order.
        tweens.Scale(sparkle, Random::Range(MIN_SCALE_RANGE, MAX_SCALE_RANGE), seconds).Ease(Ease::OutBack);
        tweens.Fade(sparkle, 1, seconds);
        seconds += SPARKLE_ANIMATION_TIME;
    }
}

} // namespace Quillon::Kinetra
