/*
 * Fills the panel from a finished score, then brings its pieces in one after another by delays
 * that all count from the call to Show. The victory lap's box and star join in only if the score
 * has reached it.
 */
#include "workouts/player/great_job_panel.h"

#include "workouts/entrances.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {
namespace {

constexpr float POP_SECONDS = 0.4f;
constexpr float STAR_POP_SECONDS = 0.3f;
constexpr float CONFETTI_AT = 0.2f;
constexpr float AFTER_POINTS = 0.3f;
constexpr float VICTORY_STAR_AT = 0.6f;
constexpr float AFTER_VICTORY_LAP = 0.8f;

void ShowPoints(Label& pLabel, int pPoints) {
    pLabel.SetText(std::to_string(pPoints));
    pLabel.SetSpokenName(fmt::format("{0} Points", pPoints));
}

} // namespace

void GreatJobPanel::Show(const WorkoutScore& pScore) {
    SetActive(true);
    _stars = pScore.Stars();
    _workoutText->SetText(pScore.isBonusWorkout ? "DAILY WORKOUT" : "WORKOUT");
    ShowPoints(*_regularPointsText, pScore.RegularPoints());
    ShowPoints(*_victoryLapPointsText, WorkoutScore::VICTORY_LAP_POINTS);

    Tweens().DelayedCall(CONFETTI_AT, [this] { _finishedConfetti->Play(); });
    PopIn(Tweens(), _normalPointsObject, POP_SECONDS);
    if (pScore.IsVictoryLap()) {
        PopIn(Tweens(), _victoryLapBox, POP_SECONDS, AFTER_POINTS);
        PopIn(Tweens(), _victoryLapStar, STAR_POP_SECONDS, VICTORY_STAR_AT);
    }
    // The button comes last: at 0.8 seconds after a victory lap, once the star that starts at 0.6
    // is nearly in, and otherwise at 0.3.
    PopIn(Tweens(), okayButton, POP_SECONDS, pScore.IsVictoryLap() ? AFTER_VICTORY_LAP : AFTER_POINTS);
    Object().SetModal(true);
}

} // namespace Quillon::Kinetra
