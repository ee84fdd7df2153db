/*
 * Connects the game's events to the widgets once setup is complete, so the display follows the
 * game without polling it. Input goes the other way through the jump button, which calls the game
 * directly. The end of the game leads to the results.
 */
#include "games/catch/view_game_catch.h"

#include "games/catch/catch.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

constexpr float PULSE_SECONDS = 0.25f;
constexpr float PULSE_START_SCALE = 0.95f;
constexpr Vec3 PULSE_END_SCALE{1.25f, 1.45f, 1};

} // namespace

void ViewGameCatch::OnEnterUse() {
    ViewGame::OnEnterUse();
    SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
}

void ViewGameCatch::HandleSetupComplete() {
    Catch& game = GameAs<Catch>();
    game.OnCountdownTick.Add(Use(), [this](int pCount) { _countdown->Show(pCount); });
    game.OnLifeChanged.Add(Use(), [this](int pLives) { _lives->SetLives(pLives); });
    game.OnScoreUpdate.Add(Use(), [this](int pPoints) { _score->SetText(std::to_string(_scoreTotal += pPoints)); });
    game.OnFootballsCaught.Add(Use(), [this](int pCount) { UpdateFootballsCaught(pCount); });
    game.OnFootballMissed.Add(Use(), [this] { HitPulse(); });
    game.OnGameEnded.Add(Use(), [](bool pIsLevelComplete, bool pIsChallengeMode) {
        ShowResults({GameID::Catch, pIsChallengeMode, pIsLevelComplete});
    });
    _footballsCaughtParent->SetActive(!game.IsChallenge());
    // Fills in the text before the first event arrives.
    UpdateFootballsCaught(0);

    // Where nothing can be jerked, a button lets a finger or the mouse jump.
    _jumpButton->SetActive(!Input::HasAccelerometer());
    // These listeners are tied to the game rather than to the view's use, because they hold a
    // reference to it.
    _jumpButton->OnPointerDown.Add(game, [&game](Vec2) { game.Jump(); });
    _jumpButton->OnClick.Add(game, [&game] { game.Jump(); });
}

void ViewGameCatch::UpdateFootballsCaught(int pCount) {
    _footballsCaught = fmt::format("{0} of 5 Footballs Caught", pCount);
}

void ViewGameCatch::HitPulse() {
    // Full opacity and the small scale are restored first, since the previous pulse left the
    // picture faded out and enlarged.
    _hitPulse->SetAlpha(1);
    _hitPulse->SetLocalScale(PULSE_START_SCALE);
    Tweens().Fade(_hitPulse, 0, PULSE_SECONDS).Ease(Ease::OutSine);
    Tweens().Scale(_hitPulse, PULSE_END_SCALE, PULSE_SECONDS).Ease(Ease::OutSine);
}

} // namespace Quillon::Kinetra
