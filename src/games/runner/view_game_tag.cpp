/*
 * Connects the game's events to the widgets that display them. HandleSetupComplete fetches the
 * game and subscribes; from then on data flows from the game to the labels, hearts and properties,
 * while the steering pads and the restart button call back into it. The warning prompt is driven
 * by one event that both shows and hides it, with its tweens under a shared id so that a new state
 * can replace the old one.
 */
#include "games/runner/view_game_tag.h"

#include "frame/startup/app_settings.h"
#include "games/runner/debug_manager_tag.h"

namespace Quillon::Kinetra {

namespace {

constexpr float PROMPT_SECONDS = 0.2f;
constexpr float PROMPT_RISE = 100;
constexpr float PROMPT_PULSE_SCALE = 1.15f;
constexpr float PROMPT_PULSE_SECONDS = 0.125f;
constexpr int PORTRAIT_BACKGROUNDS = 6;

} // namespace

void ViewGameTag::HandleSetupComplete() {
    // Has to come first, since ListenToGame and SetUpSteering use _tag without testing it.
    _tag = GameAs<Tag>();
    ListenToGame();
    SetUpSteering();
    _btnRestart->OnClick.Add(Use(), [this] { OnRestartPressed(); });

    _progressMeter->SetActive(!_tag->IsChallenge());
    if (!_tag->IsChallenge()) {
        const UserProxy& user = *Mediator::GetUserProxy();
        _playerIcon->InitializeAvatar(user.GetUserAppearance(), user.GetIndex());
        // Shifts the opponent's index by half the number of backgrounds, so that it differs from
        // the player's: index 1 gives 4, and index 4 gives 7 % 6 = 1.
        _opponentIcon->InitializeAvatar(_tag->OpponentAppearance(),
                                        (user.GetIndex() + PORTRAIT_BACKGROUNDS / 2) % PORTRAIT_BACKGROUNDS);
    }
    if (AppSettings::IsDevelopmentBuild())
        Object().CreateChild("DebugManagerTag").AddComponent<DebugManagerTag>();
}

void ViewGameTag::ListenToGame() {
    _tag->OnCountdownTick.Add(Use(), [this](int pCount) { _countdown->Show(pCount); });
    _tag->OnScoreUpdate.Add(Use(), [this](int pScore) { _score->SetText(std::to_string(pScore)); });
    _tag->OnObstacleHit.Add(Use(), [this](int pLives) { _lives->SetLives(pLives); });
    _tag->OnObstacleInbound.Add(Use(), [this](ObstacleType pType, Runner::Lane) { UpdateWarningPrompt(pType); });
    _tag->OnPointsPopup.Add(Use(), [this](int pPoints, bool pIsVisible) {
        pIsVisible ? _pointsPopup->Add(pPoints) : _pointsPopup->Hide();
    });
    _tag->OnGameEnded.Add(Use(), [](bool pComplete, bool pChallenge) {
        ShowResults({GameID::Tag, pChallenge, pComplete});
    });
    _tag->OnUpdateProgressMeter.Add(Use(), [this](float pPlayer, float pOpponent) {
        _playerProgress = pPlayer;
        _opponentProgress = pOpponent;
    });
}

// Where nothing can be tilted, two pads let a finger or the mouse change lane.
void ViewGameTag::SetUpSteering() {
    // The pads also stay hidden while a screen reader is enabled, even on a device without an
    // accelerometer.
    _steering->SetActive(!Input::HasAccelerometer() && !ScreenReader::IsEnabled());
    _steerLeft->OnPointerDown.Add(Use(), [this](Vec2) { _tag->Player().Steer(InputDirection::Left); });
    _steerRight->OnPointerDown.Add(Use(), [this](Vec2) { _tag->Player().Steer(InputDirection::Right); });
    _tag->OnGameComplete.Add(Use(), [this] { _steering->SetActive(false); });
}

void ViewGameTag::AnimateIn() {
    // _tag is null until setup has completed. The test of ActiveSelf leaves alone a countdown that
    // is already on the screen.
    if (_tag && _tag->CurState() == BaseGame::State::Countdown && !_countdown->Object().ActiveSelf())
        _countdown->Prepare();
    ViewGame::AnimateIn();
}

// Obstacle types other than jump and duck take the prompt away. _warnsOfJump then keeps its last
// value, so the prompt does not switch to the other warning while it fades out.
void ViewGameTag::UpdateWarningPrompt(ObstacleType pObstacleType) {
    const bool needsTap = pObstacleType == ObstacleType::Jump || pObstacleType == ObstacleType::Duck;
    if (needsTap) {
        const bool isJump = pObstacleType == ObstacleType::Jump;
        SayCue(isJump ? Constants::CALLOUT_JUMP_OBSTACLE : Constants::CALLOUT_DUCK_OBSTACLE);
        _warnsOfJump = isJump;
    }
    AnimateWarningPrompt(needsTap);
}

void ViewGameTag::AnimateWarningPrompt(bool pIsVisible) {
    // Stops the running fade and the endless pulse together, since both carry this id. Otherwise
    // an old pulse would go on beneath the new animation.
    TweenFactory::Kill(TWEEN_EXCLAMATION_MARK);
    const Ease ease = pIsVisible ? Ease::OutBack : Ease::InCirc;
    Tweens()
        .Sequence()
        .Id(TWEEN_EXCLAMATION_MARK)
        .Append(Tweens().Fade(_obstacleWarningPrompt, pIsVisible ? 1 : 0, PROMPT_SECONDS).Ease(ease))
        .Join(Tweens().Offset(_obstacleWarningPrompt, {0, pIsVisible ? PROMPT_RISE : 0}, PROMPT_SECONDS).Ease(ease));
    // A pulse killed halfway leaves the scale somewhere between 1 and 1.15, so it is put back
    // before the next one starts.
    _obstacleWarningPrompt->SetLocalScale(1);
    // Kept out of the sequence because it loops until the next Kill. With Yoyo, one beat out and
    // back takes 0.25 seconds.
    if (pIsVisible)
        Tweens()
            .Scale(_obstacleWarningPrompt, PROMPT_PULSE_SCALE, PROMPT_PULSE_SECONDS)
            .Loops(Tween::FOREVER, LoopType::Yoyo)
            .Id(TWEEN_EXCLAMATION_MARK);
}

void ViewGameTag::OnRestartPressed() {
    _btnRestart->SetActive(false);
    // Reset restarts the game's countdown, and the widget is then prepared to show it.
    _tag->Reset();
    _countdown->Prepare();
}

} // namespace Quillon::Kinetra
