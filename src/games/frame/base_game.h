#pragma once

#include "data/user_proxy.h"
#include "engine/world/stage.h"
#include "frame/constants.h"
#include "games/frame/base_game_mediator.h"
#include "games/frame/cue.h"
#include "games/frame/sensor_input.h"
#include "shared/input/swipe_input.h"

namespace Quillon::Kinetra {

/// The life cycle, countdown and pause that the games share. A game is the component on the root of its scene, which
/// is a Stage. Its screen calls Init, SetDifficulty and SetupGame; from there the game runs by itself. Overrides call
/// the base. All that a game starts belongs to it or to objects of its scene, and so ends when the screen leaves.
class BaseGame : public Component {
public:
    using ID = GameID;
    QUILLON_NESTED_ENUM(State, Init, Setup, Countdown, Running, Ending, Ended);

    static constexpr float INTERVAL_FOR_INPUT_CHECK = 0.025f;
    static constexpr float SWIPE_THRESHOLD = 0;
    static constexpr int COUNTDOWN = 4;
    static constexpr std::string_view TWEEN_ID_COUNTDOWN = "TweenIDCountdown";

    /// A game also calls SetGameID here.
    virtual void Init();
    void SetupGame();
    virtual void StartCountdown();
    virtual void StartGame();
    virtual void EndGame();
    virtual void Pause();
    virtual void Unpause();
    /// After a pause, says again each warning that is still to be answered. A game that spares the child what was
    /// warned of while the game stood still does so here, since nobody can answer a warning in time that is heard
    /// again only once the game goes on.
    virtual void RepeatWarnings() {}

    void SetGameID(ID pGameID) { _mediator->SetGameID(pGameID); }
    State CurState() const { return _currentState; }
    bool Paused() const { return _paused; }
    /// The practice level, or Constants::CHALLENGE_DIFFICULTY.
    int Difficulty() const { return _difficulty; }
    void SetDifficulty(int pDifficulty) { _difficulty = pDifficulty; }
    bool IsChallenge() const { return _difficulty == Constants::CHALLENGE_DIFFICULTY; }

    /// Raised just before the countdown starts.
    Event<> OnSetupStateComplete;
    /// 3, 2, 1, then 0 for "Go" and -1 as play starts.
    Event<int> OnCountdownTick;
    Event<> OnCountdownStateComplete;
    Event<> OnGameComplete;

protected:
    virtual void PrepareGameWorld() {}
    virtual SensorInput::Thresholds DetermineAllowedMovements() const { return {}; }

    // One of these runs in every frame. Only the running state's waits while the game is paused.
    virtual void UpdateInitState(float /*pDT*/) {}
    virtual void UpdateSettingUpState(float /*pDT*/) {}
    virtual void UpdateCountdownState(float /*pDT*/) {}
    virtual void UpdateRunningState(float /*pDT*/) {}
    virtual void UpdateEndingState(float /*pDT*/) {}
    virtual void UpdateEndedState(float /*pDT*/) {}

    /// For a game with an end sequence of its own, which sets State::Ending first.
    void OnEnded();
    /// Raises one of the player's lifetime counters. Counters go up many times a second, so the profile takes them
    /// within a second of play, or at a pause, and so keeps them even if the app is closed in play.
    void RaiseCounter(int (UserProxy::*pGet)() const, void (UserProxy::*pSet)(int), int pBy = 1);
    void SaveCounters();
    void OnUpdate(float pDeltaTime) override;
    void OnDestroyed() override;

    State _currentState = State::Init;
    bool _paused = true;
    /// Set in Init to have the arrow keys act as tilt.
    bool _keyboardSensorInput = false;
    std::shared_ptr<BaseGameMediator> _mediator;
    Bound<Stage> _stage{this, ""};
    Handle<Camera> _camera;
    Handle<SensorInput> _sensorInput;
    Handle<SwipeInput> _swipeInput;

private:
    void CountdownStep(int pCount);

    int _difficulty = 0;
    /// How long counters raised in play have waited for the profile to be saved.
    std::optional<float> _unsavedSeconds;
};

} // namespace Quillon::Kinetra
