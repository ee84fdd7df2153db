/*
 * Runs the round: it builds the stage, advances the clock and turns shaking and stillness into
 * points. Init creates the components and hands them to each other, PrepareGameWorld subscribes to
 * their events and resets the round, and StartGame opens the input. UpdateRunningState then moves
 * the lights, opponents, clock, score and player on in each running frame, until the clock is used
 * up and it calls EndGame. The results follow after a delay. _isDanceComplete separates play from
 * ending: once it is set, no more points are earned and the coach's waiting line is not resumed.
 */
#include "games/redlight/red_light_green_light.h"

#include "engine/input/screen_reader.h"
#include "services/audio/audio_manager.h"

#include <cmath>

namespace Quillon::Kinetra {

namespace {

using Colour = Lights::LightColour;
using DancerState = Dancer::DancerState;

// Children of the stage model. Their order here gives each opponent its index, and with it its
// preset look.
constexpr std::string_view OPPONENTS[] = {"Opponent0", "Opponent1"};

// Adds one to a counter of the user, read and written through the given getter and setter.
void Raise(int (UserProxy::*pGet)() const, void (UserProxy::*pSet)(int)) {
    UserProxy& user = *Mediator::GetUserProxy();
    (user.*pSet)((user.*pGet)() + 1);
}

void PlaySound(std::string_view pName, BundleType pBundle) {
    Mediator::PlaySound(pName, pBundle);
}

/// The cuts of the red light are quick sweeps, the way back to the main camera a little slower, and the end camera
/// comes in slowly.
CameraBlends Blends() {
    using enum Ease;
    return {.fallback = {0.6f, InOutSine},
            .custom = {{{std::string(CameraBlends::ANY), "Main"}, {0.8f, InOutSine}},
                       {{std::string(CameraBlends::ANY), "End"}, {2, InOutSine}}}};
}

} // namespace

void RedLightGreenLight::Init() {
    BaseGame::Init();
    SetGameID(ID::RedLightGreenLight);
    AudioManager::BGM().Pause(0, 0, false);

    SceneObject& stage = RLGL_ASSETS.MakeModel("Stage", _stage->Root());
    _lights = stage.AddComponent<Lights>();
    _shakeManager = stage.AddComponent<ShakeManager>();
    _shakeManager->InputThreshold = INPUT_THRESHOLD;

    SceneObject& player = *stage.FindChild("Player");
    // The renderer goes on before the dancer, which expects one among its children. The opponents
    // below follow the same order.
    player.FindChild("Figure")->AddComponent<AvatarRenderer>();
    _dancingPlayer = player.AddComponent<DancingPlayer>();
    _dancingPlayer->SetLights(*_lights);
    _pointsParticle = stage.AddComponent<PointsParticle>();
    _pointsParticle->SetParticle(GameAssets::MakeEffect("DancePoints", player.FindChild("PointsBurst")));

    std::vector<Handle<DancingOpponent>> opponents;
    for (std::string_view name : OPPONENTS) {
        SceneObject& opponent = *stage.FindChild(name);
        opponent.FindChild("Figure")->AddComponent<AvatarRenderer>();
        SceneObject& icon = *opponent.FindChild("OutIcon");
        RLGL_ASSETS.MakeModel("OutIcon", icon);
        auto& dancer = opponent.AddComponent<DancingOpponent>();
        dancer.SetOutIcon(icon, *_camera);
        opponents.emplace_back(dancer);
    }
    _opponentBehaviour = stage.AddComponent<OpponentBehaviour>();
    // This only hands over the references; the opponents are prepared when PrepareGameWorld calls
    // Init.
    _opponentBehaviour->Setup(std::move(opponents), *_lights, *this);

    _cameraControls = stage.AddComponent<CameraControls>();
    _cameraControls->Setup(player, *stage.FindChild("CamerasLandscape"), *stage.FindChild("CamerasPortrait"), Blends(),
                           *_lights);

    Quillon::Model& model = *stage.GetComponent<Quillon::Model>();
    _world = stage.AddComponent<RedLightGreenLightWorld>();
    _world->Setup(*_lights, {model.GetMaterial("World"), model.GetMaterial("Glow")}, *model.GetMaterial("Sky"));
}

void RedLightGreenLight::PrepareGameWorld() {
    _lights->OnLightSwitched.Add(*this, [this](Colour pColour) { LightSwitched(pColour); });
    _lights->OnPlaySound.Add(*this, PlaySound);
    _lights->OnPlayMusic.Add(*this,
                             [](std::string_view pName, BundleType pBundle) { Mediator::PlayMusic(pName, pBundle); });
    _pointsParticle->OnPlaySound.Add(*this, PlaySound);

    // 60 s for an ordinary round and 120 s for the challenge. _roundTime keeps the full length, by
    // which ShareOfRoundLeft divides.
    _roundTime = _currentRoundTime = ROUND_TIME_CONSTANTS[IsChallenge() ? 1 : 0];
    OnTimeUpdated(_currentRoundTime);
    _totalScore = 0;
    RaiseScore();
    _mediator->SetScoreAwarded(0);

    // Whatever the debug sliders wrote into these values is overwritten here.
    ShakingDurationThreshold = 0.1f;
    FreezingDurationThreshold = 1;
    ScoreMultiplier = 20;
    BaseFreezingPoint = 3;
    FreezingBonusIncrement = 0.3f;

    _shakeManager->Init(*_sensorInput, *_swipeInput);
    _opponentBehaviour->Init();
    _dancingPlayer->Init();
    _dancingPlayer->SetAppearance(_mediator->UserAppearance());
    _dancingPlayer->SetState(DancerState::Idle);
    _cameraControls->TargetCamera = _camera;
    _cameraControls->Init();
    _world->Init();
}

SensorInput::Thresholds RedLightGreenLight::DetermineAllowedMovements() const {
    using enum InputDirection;
    return {{Left, INPUT_THRESHOLD}, {Right, INPUT_THRESHOLD}, {Up, INPUT_THRESHOLD}, {Down, INPUT_THRESHOLD}};
}

void RedLightGreenLight::StartGame() {
    BaseGame::StartGame();
    _isDanceComplete = false;
    _shakeManager->SetInputEnabled(true);
    _world->StartGame();
    Mediator::PlayMusic("MUS_Intro_Lp", BundleType::RedLightGreenLight);
    // Starts from the full length that PrepareGameWorld chose, so that must have run before.
    _currentRoundTime = _roundTime;
    OnTimeUpdated(_currentRoundTime);
    Raise(&UserProxy::TotalRLGLPlayedAllTime, &UserProxy::SetTotalRLGLPlayedAllTime);
}

void RedLightGreenLight::LightSwitched(Colour pColour) {
    // Passed on at every call, while the green light counter below rises only on a real change of
    // colour. _currentColor starts as red, so the first green counts.
    OnLightSwitched(pColour);
    if (pColour == _currentColor)
        return;
    if (pColour == Colour::Green)
        Raise(&UserProxy::TotalGreenLightsAllTime, &UserProxy::SetTotalGreenLightsAllTime);
    _currentColor = pColour;
}

void RedLightGreenLight::UpdateRunningState(float pDeltaTime) {
    // The lights go first, so the opponents, the score and the player all work with the colour of
    // this frame.
    _lights->UpdateFromWorld(pDeltaTime);
    _opponentBehaviour->UpdateOpponents(pDeltaTime);
    if (_cameraControls->IsTransitioning())
        _cameraControls->RandomCameraPriority(pDeltaTime);
    // Tested before the time is taken off, so the round ends one frame after the clock runs out.
    // With 0.01 s left, a frame of 0.02 s brings it to -0.01, and the next frame ends the round.
    if (_currentRoundTime <= 0) {
        _opponentBehaviour->KillRemainingOpponents();
        EndGame();
    } else {
        _currentRoundTime -= pDeltaTime;
    }
    OnTimeUpdated(_currentRoundTime);
    // The score was handed over at the end, so the last frame earns nothing more.
    if (!_isDanceComplete)
        UpdateScore(pDeltaTime);
    _dancingPlayer->UpdateDancer(pDeltaTime);
}

// A press counts as movement even while the measured intensity is still at or below the threshold.
bool RedLightGreenLight::IsMoving() const {
    return _shakeManager->ShakeIntensity() > INPUT_THRESHOLD || ShakeManager::PressesShake();
}

// Keeps two timers of which one is back at zero whenever the other runs: movement restarts the
// freeze and its bonus, and stillness restarts the shake. Each timer that passes its threshold is
// judged once by the colour of the light and begins again.
void RedLightGreenLight::UpdateScore(float pDeltaTime) {
    const bool green = _lights->CurrentLightColour() == Colour::Green;
    if (IsMoving()) {
        _currentFreezingDuration = 0;
        _currentFreezingBonus = 0;
        _currentShakingDuration += pDeltaTime;
        // The intensity is tested again because a press alone makes IsMoving true. Such a press
        // breaks the freeze and lets the time run on, but it brings neither points nor a mistake
        // until the intensity rises.
        if (_currentShakingDuration > ShakingDurationThreshold && _shakeManager->ShakeIntensity() > INPUT_THRESHOLD) {
            _currentShakingDuration = 0;
            if (green) {
                // An intensity of 0.5 with the multiplier 20 gives 10 points for each stretch of
                // shaking.
                _totalScore += static_cast<int>(std::nearbyint(_shakeManager->ShakeIntensity() * ScoreMultiplier));
                _pointsParticle->EmitParticles(1);
            } else if (_dancingPlayer->State() != DancerState::MessingUp) {
                PlaySound("Quack_Player_Moved", BundleType::RedLightGreenLight);
                if (_currentRoundTime > COACH_WARNING_LAST_SECONDS)
                    HandleCoachWarningVO();
                // The state also guards the branch above: while the mistake lasts, further shaking
                // on red brings no new sound and does not restart it.
                _dancingPlayer->SetState(DancerState::MessingUp);
            }
        }
    } else {
        _currentShakingDuration = 0;
        _currentFreezingDuration += pDeltaTime;
        if (_currentFreezingDuration > FreezingDurationThreshold) {
            _currentFreezingDuration = 0;
            if (green) {
                // Standing still on green earns nothing and costs the bonus built up on red.
                _currentFreezingBonus = 0;
            } else {
                _currentFreezingBonus += FreezingBonusIncrement;
                // The bonus grows before it is paid. With 0.3 a step and a base of 3, the first
                // three payments are 3.3, 3.6 and 3.9, rounded to 3, 4 and 4 points.
                _totalScore += static_cast<int>(std::nearbyint(_currentFreezingBonus + BaseFreezingPoint));
            }
        }
    }
    RaiseScore();
}

void RedLightGreenLight::RaiseScore() {
    // The clamped value is stored as well as shown, so the total itself stays between 0 and
    // MAX_SCORE.
    _totalScore = std::clamp(_totalScore, 0, MAX_SCORE);
    OnScoreIncrease(std::to_string(_totalScore));
}

void RedLightGreenLight::HandleCoachWarningVO() {
    // Sets the flag and tests its old value in one step, so the line is spoken at the first call
    // only.
    if (std::exchange(_isCoachDoneWarning, true))
        return;
    PlaySound("Coach_You_Moved", BundleType::RedLightGreenLight);
}

void RedLightGreenLight::EndGame() {
    _isDanceComplete = true;
    // Unpause and RepeatWarnings both test for Running, so from here on they leave the input off
    // and the light unsaid.
    _currentState = State::Ending;
    _mediator->SetScoreAwarded(_totalScore);
    _dancingPlayer->SetState(DancerState::Victory);
    _cameraControls->SetCameraPriority(CameraControls::END_CAMERA);
    _lights->Pause();
    _shakeManager->SetInputEnabled(false);
    // Finishing a round at any difficulty below the challenge sets the level straight to the
    // challenge, without the steps between.
    if (Difficulty() + 1 <= Constants::CHALLENGE_DIFFICULTY)
        _mediator->SetGameLevel(ID::RedLightGreenLight, Constants::CHALLENGE_DIFFICULTY);
    OnEnded();
    // The results come a while later, and a child who cannot see the round end hears it at once.
    SayCue(Constants::CALLOUT_GAMEOVER);
    Mediator::PlayMusic("MUS_Outro", BundleType::RedLightGreenLight);
    // Paused with the game, so that it never runs for a child who has quit from the pause popup.
    _endDelay = Tweens().DelayedCall(END_DELAY_SECONDS, [this] {
        _cameraControls->OnEndGame();
        OnGameEnded(_isDanceComplete, IsChallenge());
    });
}

void RedLightGreenLight::Pause() {
    BaseGame::Pause();
    _world->Pause();
    _dancingPlayer->Pause();
    _opponentBehaviour->Pause();
    _cameraControls->Pause();
    // Holds the coach's waiting line. The light's own clock needs no call, since only
    // UpdateRunningState advances it.
    _lights->Pause();
    _pointsParticle->SetPaused(true);
    _shakeManager->SetInputEnabled(false);
    _endDelay.Pause();
}

void RedLightGreenLight::RepeatWarnings() {
    if (_currentState == State::Running && !_paused)
        _lights->SayColour();
}

void RedLightGreenLight::Unpause() {
    BaseGame::Unpause();
    _world->Unpause();
    _dancingPlayer->Unpause();
    _opponentBehaviour->Unpause();
    _cameraControls->Unpause();
    // A coach line still waiting when the round ended stays unsaid.
    if (!_isDanceComplete)
        _lights->Unpause();
    _pointsParticle->SetPaused(false);
    // A pause may also fall in the ending, when the shaking input has to stay off.
    _shakeManager->SetInputEnabled(_currentState == State::Running);
    _endDelay.Play();
}

} // namespace Quillon::Kinetra
