#include "games/frame/base_game.h"

#include "engine/core/per_run.h"
#include "engine/input/screen_reader.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

namespace {

constexpr float FIRST_STEP_SECONDS = 0.5f;
/// At most how often counters raised in play are saved.
constexpr float COUNTER_SAVE_SECONDS = 1;

// By the count that is shown.
constexpr std::string_view COUNTDOWN_SOUNDS[] = {"CountdownGO", "Countdown03", "Countdown02", "Countdown01"};
constexpr std::string_view COACH_COUNTS[] = {"", "Coach_One", "Coach_Two", "Coach_Three"};

/// A child still pressing as the game ends must not press what the results bring up: after the end the game's keys
/// press nothing until none of them has been pressed for so long.
constexpr float STILL_KEYS_SECONDS = 1;

/// The arrows and Space, which a game in play holds, during its countdown too, and after its end until they are
/// still, even once its screen has gone.
struct PlayKeys {
    Scope holder;
    Scope wait;
};

PerRun<PlayKeys> s_PlayKeys;

void HoldKeys() {
    s_PlayKeys->wait.Reset();
    s_PlayKeys->holder.Reset();
    Selection::GiveKeysToPlay(s_PlayKeys->holder);
}

void GiveKeysBack() {
    s_PlayKeys->wait.Reset();
    s_PlayKeys->holder.Reset();
}

void WaitForStillKeys() {
    s_PlayKeys->wait.Reset();
    TweenFactory(s_PlayKeys->wait).DelayedCall(STILL_KEYS_SECONDS, [] { s_PlayKeys->holder.Reset(); });
}

void GiveKeysBackOnceStill() {
    WaitForStillKeys();
    Input::OnKeyDown().Add(s_PlayKeys->holder, [](KeyCode pKey) {
        if (Input::IsPlayKey(pKey))
            WaitForStillKeys();
    });
}

} // namespace

void BaseGame::Init() {
    _currentState = State::Init;
    _paused = true;
    _mediator = std::make_shared<BaseGameMediator>(TypeName(typeid(BaseGameMediator)), *this);
    Facade::RegisterMediator(_mediator);
    _camera = _stage->GetCamera();
}

void BaseGame::SetupGame() {
    _currentState = State::Setup;
    _sensorInput = Object().GetOrAddComponent<SensorInput>();
    _sensorInput->Initialize(INTERVAL_FOR_INPUT_CHECK, DetermineAllowedMovements(), _keyboardSensorInput);
    _swipeInput = Object().GetOrAddComponent<SwipeInput>();
    _swipeInput->ignoresControls = true;
    _swipeInput->Initialize(SWIPE_THRESHOLD);
    PrepareGameWorld();
    OnSetupStateComplete();
    StartCountdown();
}

void BaseGame::StartCountdown() {
    _paused = false;
    _currentState = State::Countdown;
    HoldKeys();
    TweenFactory::Kill(TWEEN_ID_COUNTDOWN);
    Tween sequence = Tweens().Sequence().Id(TWEEN_ID_COUNTDOWN);
    for (int step = 0; step <= COUNTDOWN; ++step)
        sequence.InsertCallback(FIRST_STEP_SECONDS + static_cast<float>(step),
                                [this, count = COUNTDOWN - 1 - step] { CountdownStep(count); });
}

void BaseGame::CountdownStep(int pCount) {
    if (pCount < 0) {
        OnCountdownTick(pCount);
        OnCountdownStateComplete();
        return StartGame();
    }
    Mediator::PlaySound(COUNTDOWN_SOUNDS[pCount]);
    OnCountdownTick(pCount);
    if (pCount > 0)
        Mediator::PlaySound(COACH_COUNTS[pCount]);
    else
        SayCue("Go");
}

void BaseGame::StartGame() {
    _paused = false;
    _currentState = State::Running;
    ScreenReader::Pause(*this);
}

void BaseGame::EndGame() {
    _currentState = State::Ending;
    OnEnded();
}

void BaseGame::OnEnded() {
    _currentState = State::Ended;
    _paused = true;
    GiveKeysBackOnceStill();
    OnGameComplete();
}

void BaseGame::Pause() {
    _paused = true;
    if (_unsavedSeconds)
        SaveCounters();
    ScreenReader::Resume(*this);
    TweenFactory::Pause(TWEEN_ID_COUNTDOWN);
    // The pause popup is worked with the keys.
    if (_currentState != State::Ended)
        GiveKeysBack();
}

void BaseGame::Unpause() {
    if (_currentState == State::Countdown || _currentState == State::Running || _currentState == State::Ending)
        _paused = false;
    if (_paused)
        ScreenReader::Resume(*this);
    else
        ScreenReader::Pause(*this);
    if (!_paused && _currentState != State::Ending)
        HoldKeys();
    TweenFactory::Play(TWEEN_ID_COUNTDOWN);
}

void BaseGame::OnUpdate(float pDeltaTime) {
    switch (_currentState) {
    case State::Init: return UpdateInitState(pDeltaTime);
    case State::Setup: return UpdateSettingUpState(pDeltaTime);
    case State::Countdown: return UpdateCountdownState(pDeltaTime);
    case State::Running:
        if (_paused)
            return;
        if (_unsavedSeconds) {
            *_unsavedSeconds += pDeltaTime;
            if (*_unsavedSeconds >= COUNTER_SAVE_SECONDS)
                SaveCounters();
        }
        return UpdateRunningState(pDeltaTime);
    case State::Ending: return UpdateEndingState(pDeltaTime);
    case State::Ended: return UpdateEndedState(pDeltaTime);
    }
}

void BaseGame::RaiseCounter(int (UserProxy::*pGet)() const, void (UserProxy::*pSet)(int), int pBy) {
    UserProxy& user = *Mediator::GetUserProxy();
    (user.*pSet)((user.*pGet)() + pBy);
    _unsavedSeconds = _unsavedSeconds.value_or(0);
}

void BaseGame::SaveCounters() {
    _unsavedSeconds.reset();
    Mediator::GetUserProxy()->Save();
}

void BaseGame::OnDestroyed() {
    // A game given up in play leaves no keys held; one that has ended keeps them until they are still.
    if (_currentState != State::Ended)
        GiveKeysBack();
    if (_mediator)
        _mediator->RemoveFromFacade();
}

} // namespace Quillon::Kinetra
