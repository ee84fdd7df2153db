/*
 * Fades the picture and the dimming layer together. The layer's active flag is the shared state:
 * FadeIn sets it at once, FadeOut clears it when its fade completes, and the picture turns in
 * between.
 */
#include "frame/widgets/loading_spinner.h"

namespace Quillon::Kinetra {

namespace {

constexpr float DEGREES_PER_SECOND = 15;
constexpr float FADE_SECONDS = 0.3f;
constexpr float BLOCKER_ALPHA = 0.6f;

} // namespace

void LoadingSpinner::OnCreated() {
    _spinner->SetAlpha(0);
    _touchBlocker->SetAlpha(0);
    _touchBlocker->SetActive(false);
}

void LoadingSpinner::OnUpdate(float pDeltaTime) {
    // A hidden spinner stands still, so that the screen needs no drawing.
    if (IsBlocking())
        _spinner->SetLocalEuler({0, 0, _spinner->LocalEuler().z - DEGREES_PER_SECOND * pDeltaTime});
}

void LoadingSpinner::FadeIn() {
    // Stops a fade-out that is still running, whose completion would otherwise switch off the
    // layer just shown again.
    TweenFactory::Kill(*this);
    _touchBlocker->SetActive(true);
    _touchBlocker->SetModal(true);
    Tweens().Fade(_spinner, 1, FADE_SECONDS).Id(*this);
    Tweens().Fade(_touchBlocker, BLOCKER_ALPHA, FADE_SECONDS).Id(*this);
}

void LoadingSpinner::FadeOut() {
    TweenFactory::Kill(*this);
    // Modality ends at once, though the layer stays active until it has faded.
    _touchBlocker->SetModal(false);
    Tweens().Fade(_spinner, 0, FADE_SECONDS).Id(*this);
    Tweens().Fade(_touchBlocker, 0, FADE_SECONDS).Id(*this).OnComplete([this] { _touchBlocker->SetActive(false); });
}

} // namespace Quillon::Kinetra
