#pragma once

#include "games/runner/runners/runner.h"

namespace Quillon::Kinetra {

/// The computer's runner in a practice level. It overtakes, taunts and runs on unseen, and is caught after the finish.
class RunningOpponent final : public Runner {
public:
    static constexpr float SLOW_SPEED = 3;
    static constexpr float FAST_SPEED = 30;

    void Init() override;
    void Pause() override;
    void Unpause() override;

    /// Slows down over this time, so that the race stays close.
    void RubberBand(float pDuration);
    /// Weaves across the lanes and fades away.
    void Taunt();
    /// Comes back into sight ahead of the player, tired.
    void PlayEndSequence(Vec3 pPlayerPos);
    void ShoveOver();

    bool HasTaunted() const { return _hasTaunted; }
    bool IsBeaten() const { return _isBeaten; }

    /// It has been shoved aside and is gone.
    Event<> OnOpponentBeaten;

private:
    void OnCreated() override;
    void FadeTo(float pValue, Action pOnComplete = {});

    float _alpha = 1;
    bool _hasTaunted = false;
    bool _isBeaten = false;
};

} // namespace Quillon::Kinetra
