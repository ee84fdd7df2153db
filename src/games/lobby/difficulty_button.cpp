/*
 * Passes a click on with the button's level unless it is locked, and plays the lock's removal.
 */
#include "games/lobby/difficulty_button.h"

namespace Quillon::Kinetra {

namespace {

/// The lobby's buttons have grown in by then.
constexpr float UNLOCK_DELAY = 1.2f;
constexpr Vec3 RATTLE{0, 0, 22};
constexpr float RATTLE_SECONDS = 0.5f;
constexpr float BURST_SCALE = 2;
constexpr float BURST_SECONDS = 0.3f;

} // namespace

void DifficultyButtonComponent::OnCreated() {
    _button->OnClick.Add(*this, [this] {
        if (!_locked)
            OnDifficultyClicked(_level);
    });
}

void DifficultyButtonComponent::SetLocked(bool pLocked) {
    _locked = pLocked;
    _cover->SetActive(pLocked);
}

void DifficultyButtonComponent::UnlockSequence() {
    // The lock is lifted at once, while the sequence takes 1.2 + 0.5 + 0.3 = 2 seconds to show it.
    _locked = false;
    // The cover must be showing for the sequence to have something to fade, even if the button was
    // already set as unlocked.
    _cover->SetActive(true);
    Tweens()
        .Sequence()
        .AppendInterval(UNLOCK_DELAY)
        .Append(Tweens().PunchRotation(_lockIcon, RATTLE, RATTLE_SECONDS))
        .Append(Tweens().Scale(_lockIcon, BURST_SCALE, BURST_SECONDS))
        .Join(Tweens().Fade(_cover, 0, BURST_SECONDS));
}

} // namespace Quillon::Kinetra
