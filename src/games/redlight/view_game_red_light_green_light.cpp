/*
 * Connects the game's events to the HUD: it fades the parts in and out, prints the remaining time,
 * and calls each light by sound, coach and label. OnEnterUse resets what an earlier use left
 * behind, HandleSetupComplete subscribes to the game, and AnimateIn brings the parts into view.
 * The tweens made here share one id, so pausing, resuming and leaving act on all of them together.
 */
#include "games/redlight/view_game_red_light_green_light.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "frame/startup/app_settings.h"
#include "games/redlight/debug_manager_red_light_green_light.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view RED_LIGHT_VO[] = {"Coach_Red_Light_01", "Coach_Red_Light_02", "Coach_Red_Light_03",
                                             "Coach_Red_Light_04"};
constexpr std::string_view GREEN_LIGHT_VO = "Coach_Green_Light_03";
constexpr float FADE_SECONDS = 0.3f;
constexpr float PULSE_SECONDS = 0.5f;
/// In the last seconds the time grows by so much and back.
constexpr float PULSE_TEXT_GROWTH = 10;

} // namespace

void ViewGameRedLightGreenLight::OnEnterUse() {
    ViewGame::OnEnterUse();
    SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
    _coach->Init();
    _isAnimatingTimer = false;
    _hurry = false;
    // A size of 0 means that none has been saved yet. A pulse killed halfway leaves _timeTextSize
    // somewhere above its resting value, so each use starts again from the saved one.
    if (_restingTimeTextSize == 0)
        _restingTimeTextSize = _timeTextSize;
    _timeTextSize = _restingTimeTextSize;
    _lit = false;
    // Hidden until AnimateIn fades them in.
    for (const auto& part : HudParts())
        part->SetAlpha(0);
}

std::array<Handle<SceneObject>, 3> ViewGameRedLightGreenLight::HudParts() const {
    return {_scoreBG.Get(), _timeBG.Get(), &_pauseButton->Object()};
}

void ViewGameRedLightGreenLight::HandleSetupComplete() {
    _redLightGreenLight = GameAs<RedLightGreenLight>();
    RedLightGreenLight& game = *_redLightGreenLight;
    game.OnCountdownTick.Add(Use(), [this](int pCount) { _countdown->Show(pCount); });
    game.OnScoreIncrease.Add(Use(), [this](const std::string& pScore) { _score->SetText(pScore); });
    game.OnTimeUpdated.Add(Use(), [this](float pSeconds) { UpdateTimeText(pSeconds); });
    game.OnLightSwitched.Add(Use(), [this](Lights::LightColour pColour) { UpdateCoachSpeechBubble(pColour); });
    game.OnGameComplete.Add(Use(), [this] { AnimateOutHUD(); });
    game.OnGameEnded.Add(Use(), [](bool pIsComplete, bool pIsChallengeMode) {
        ShowResults({GameID::RedLightGreenLight, pIsChallengeMode, pIsComplete});
    });
    // The round's length and the score of 0 came before there was anyone to listen.
    UpdateTimeText(game.CurrentRoundTime());
    _score->SetText(std::to_string(game.TotalScore()));

    // Where nothing can be shaken, a button lets a finger or the mouse dance. A finger dances as it comes down, so
    // the click that follows its release is not a second dance; one from the keyboard is the only one.
    _danceButton->SetActive(!Input::HasAccelerometer() && !ScreenReader::IsEnabled());
    _danceButton->OnPointerDown.Add(game, [&game](Vec2) { game.Dance(); });
    _danceButton->OnPointerUp.Add(game, [this](Vec2) { _danceReleasedInFrame = Time::FrameCount(); });
    // Relies on the pointer-up event coming before the click. If both fall in frame 130, the click
    // is dropped, as the press has already danced; a keyboard click has no release in its frame
    // and goes through.
    _danceButton->OnClick.Add(game, [this, &game] {
        if (_danceReleasedInFrame != Time::FrameCount())
            game.Dance();
    });
    if (AppSettings::IsDevelopmentBuild())
        Object().CreateChild("DebugManagerRedLightGreenLight").AddComponent<DebugManagerRedLightGreenLight>();
}

void ViewGameRedLightGreenLight::AnimateIn() {
    // The handle is empty until HandleSetupComplete has run, hence the first check. A countdown
    // that is already showing is left as it is.
    if (_redLightGreenLight && _redLightGreenLight->CurState() == BaseGame::State::Countdown &&
        !_countdown->Object().ActiveSelf())
        _countdown->Prepare();
    for (const auto& part : HudParts())
        Tweens().Fade(part, 1, FADE_SECONDS).Id(TWEEN_ID_ANIMATE_HUD);
    ViewGame::AnimateIn();
}

// Whole seconds, as a clock shows them: 9.5 s reads 00:09.
void ViewGameRedLightGreenLight::UpdateTimeText(float pSeconds) {
    // The cast cuts off the fraction and max holds a negative time at 0: 75.8 reads 01:15 and -1.5
    // reads 00:00.
    const int whole = std::max(0, static_cast<int>(pSeconds));
    _time->SetText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
    // The order of the two tests matters. Above 10 s the exchange is not reached and the flag
    // stays false; the first update at 10 s or less sets it and goes on, and later ones return
    // here, so only one pulse is started.
    if (pSeconds > HURRY_SECONDS || std::exchange(_isAnimatingTimer, true))
        return;
    _hurry = true;
    // Grows for 0.5 s and shrinks for 0.5 s, over and over, until the tween is killed.
    Tweens()
        .To([this] { return _timeTextSize.Get(); }, [this](float pSize) { _timeTextSize = pSize; },
            _timeTextSize + PULSE_TEXT_GROWTH, PULSE_SECONDS)
        .Loops(Tween::FOREVER, LoopType::Yoyo)
        .Id(TWEEN_ID_ANIMATE_HUD);
}

void ViewGameRedLightGreenLight::UpdateCoachSpeechBubble(Lights::LightColour pColour) {
    const bool red = pColour == Lights::LightColour::Red;
    _red = red;
    _lit = true;
    _lightLabel->SetSpokenName(red ? Constants::CALLOUT_RLGL_RED : Constants::CALLOUT_RLGL_GREEN);
    Mediator::PlaySound(red ? Random::Pick(RED_LIGHT_VO) : GREEN_LIGHT_VO, BundleType::RedLightGreenLight);
    _coach->HandleEventMessage(red ? "RedLight" : "GreenLight");
    // A switch can come while the last punch is still swinging, and without this reset the new one
    // would start from a wrong size.
    _light->SetLocalScale(1);
    Tweens().PunchScale(_light, {0.15f, 0.15f, 0}, FADE_SECONDS).Id(TWEEN_ID_ANIMATE_HUD);
}

void ViewGameRedLightGreenLight::AnimateOutHUD() {
    _coach->RemoveCoach();
    _danceButton->SetActive(false);
    for (const auto& part : HudParts())
        Tweens().Fade(part, 0, FADE_SECONDS).Id(TWEEN_ID_ANIMATE_HUD);
    // The light is not among the HudParts, so it needs a fade of its own.
    Tweens().Fade(_light, 0, FADE_SECONDS).Id(TWEEN_ID_ANIMATE_HUD);
    _pauseButton->SetInteractable(false);
}

void ViewGameRedLightGreenLight::Pause() {
    ViewGame::Pause();
    TweenFactory::Pause(TWEEN_ID_ANIMATE_HUD);
    _coach->Pause();
}

void ViewGameRedLightGreenLight::Unpause() {
    ViewGame::Unpause();
    TweenFactory::Play(TWEEN_ID_ANIMATE_HUD);
    _coach->Unpause();
}

void ViewGameRedLightGreenLight::OnLeaveUse() {
    ViewGame::OnLeaveUse();
    // The pulse has no end of its own and its lambdas use this screen, so it has to be stopped
    // here.
    TweenFactory::Kill(TWEEN_ID_ANIMATE_HUD);
}

} // namespace Quillon::Kinetra
