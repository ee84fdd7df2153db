/*
 * Fades the layer with one tween at a time, and Reset readies it for another popup.
 */
#include "frame/popups/popup_blackout.h"

#include "frame/constants.h"

namespace Quillon::Kinetra {

void PopupBlackout::OnCreated() {
    Reset();
}

void PopupBlackout::Fade(float pOpacity, float pDelay, Action pOnComplete) {
    // From 0.85 to 0 takes 0.85 of the full duration; asking for the present opacity takes no
    // time.
    const float seconds = std::abs(pOpacity - Object().Alpha()) * Constants::POPUPS_BLACKOUT_DEFAULT_FADE_DURATION;
    TweenFactory::Kill(*this);
    Tween fade = Tweens().Fade(*this, pOpacity, seconds).Ease(Ease::OutSine).Delay(pDelay).Id(*this);
    if (pOnComplete)
        fade.OnComplete(std::move(pOnComplete));
}

void PopupBlackout::Reset() {
    IsFadingOutForRemoval = false;
    // A tween left running would change the alpha again after the reset.
    TweenFactory::Kill(*this);
    Object().SetAlpha(0);
}

} // namespace Quillon::Kinetra
