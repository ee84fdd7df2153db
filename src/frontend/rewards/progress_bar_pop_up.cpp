/*
 * Fills a points bar one award at a time and reports the outcome to its host through events.
 * AwardPoints pours in what fits, and when the fill ends OnFilled raises OnLootBoxAwarded for a
 * full bar or OnProgressComplete otherwise. After a full bar the host calls CompleteLootBox, which
 * moves on to the next tier.
 */
#include "frontend/rewards/progress_bar_pop_up.h"

#include "engine/core/random.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

namespace {

constexpr float BARS_PER_SECOND = 0.5f;
constexpr float COUNTER_HIDDEN_Y = -145;
constexpr float COUNTER_IN_SECONDS = 0.6f;
constexpr float COUNTER_OUT_SECONDS = 0.3f;
// The least and the most seconds before the coach stirs.
constexpr Vec2 FIRST_ACCENT{5, 12};
constexpr Vec2 LATER_ACCENT{10, 15};

} // namespace

void ProgressBarPopUp::OnStart() {
    AccentAfter(Random::Range(FIRST_ACCENT.x, FIRST_ACCENT.y));
}

void ProgressBarPopUp::AccentAfter(float pSeconds) {
    Tweens().DelayedCall(pSeconds, [this] {
        _coachTrigger = "Accent";
        AccentAfter(Random::Range(LATER_ACCENT.x, LATER_ACCENT.y));
    });
}

int ProgressBarPopUp::Target() const {
    // The first target is kept at 1 or more because the fill is divided by it.
    return _tier == 0 ? std::max(InitialLootAmount, 1) : ProgressBarControl::GetTargetFromTier(_tier, 0);
}

void ProgressBarPopUp::Initialize(int pScore, int pTier) {
    _score = pScore;
    _tier = pTier;
    _progressFill->SetFillAmount(static_cast<float>(_score) / Target());
    _counter->SetOffset({0, COUNTER_HIDDEN_Y});
}

void ProgressBarPopUp::AwardPoints(int pPoints) {
    // With a target of 10 and a score of 4, an award of 9 pours 6 and leaves 3 over. A negative
    // award pours nothing and leaves nothing over.
    const int poured = std::clamp(pPoints, 0, std::max(Target() - _score, 0));
    OverflowPoints = std::max(pPoints - poured, 0);
    _score += poured;
    _counterText = std::to_string(poured);
    _coachTrigger = "Reveal";
    Tweens().Offset(_counter, Axis::Y, 0, COUNTER_IN_SECONDS);
    Tweens()
        .Fill(_progressFill, static_cast<float>(_score) / Target(), BARS_PER_SECOND)
        .SpeedBased()
        .OnComplete([this] { OnFilled(); });
}

void ProgressBarPopUp::OnFilled() {
    const bool isFull = _score >= Target();
    _coachTrigger = isFull ? "Dance" : "Hide";
    Tweens().Offset(_counter, Axis::Y, COUNTER_HIDDEN_Y, COUNTER_OUT_SECONDS).Ease(Ease::InQuad);
    isFull ? OnLootBoxAwarded() : OnProgressComplete();
}

void ProgressBarPopUp::CompleteLootBox() {
    // The empty bar is set up before the event, so a listener can pay OverflowPoints into it at
    // once.
    Initialize(0, _tier + 1);
    OnLootBoxComplete();
}

} // namespace Quillon::Kinetra
