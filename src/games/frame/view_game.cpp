#include "games/frame/view_game.h"

#include "engine/input/display.h"
#include "frame/rdebug.h"
#include "frame/widgets/buttons.h"
#include "services/audio/audio_manager.h"
#include "services/input/external_input_controller.h"

namespace Quillon::Kinetra {

namespace {

/// The side of the bottom-right corner in which a touch wakes the screen reader, as a share of the screen.
constexpr float PAUSE_CORNER = 0.15f;

bool IsInPauseCorner(Vec2 pPosition) {
    return pPosition.x > (1 - PAUSE_CORNER) * static_cast<float>(Screen::Width()) &&
           pPosition.y < PAUSE_CORNER * static_cast<float>(Screen::Height());
}

bool IsScreenReaderSuspended() {
    return ScreenReader::IsEnabled() && !ScreenReader::IsActive();
}

} // namespace

ViewGameMediator::ViewGameMediator(View& pView) : ViewMediatorOf(pView) {
    Listen(Notifications::INTERSTITIAL_ANIMATE_OUT_COMPLETE, [this] { GetView().AnimateIn(); });
    Listen(Notifications::VIEW_MANAGER_LOAD_VIEW, [this] { _leaving = true; });
    Listen<PopupToken>(Notifications::POPUP_MANAGER_ADDED, [this](const PopupTokenPtr& pToken) {
        if (pToken->GetPopupName() != PopupName::PopupPause)
            return;
        GetView().Pause();
        SayCue(Constants::CALLOUT_GAME_PAUSED);
    });
    Listen<PopupToken>(Notifications::POPUP_MANAGER_REMOVED, [this](const PopupTokenPtr& pToken) {
        if (pToken->GetPopupName() != PopupName::PopupPause || _leaving)
            return;
        GetView()._pauseRequested = false;
        GetView().Unpause();
        // Heard whole, and before what the game says next.
        SayCue(Constants::CALLOUT_GAME_UNPAUSED, ScreenReader::Manner::Insist);
        if (GetView()._game)
            GetView()._game->RepeatWarnings();
    });
}

void ViewGame::OnEnterUse() {
    _pauseRequested = false;
    _pauseButton->OnClick.Add(Use(), [this] { PauseButtonPressed(); });
    // This listener comes before any popup's, so the Escape that closes the pause popup finds the game still paused.
    ExternalInputController::OnExternalInputDidReceiveKey().Add(Use(),
                                                                [this](KeyCode pKey) { HandleExternalInput(pKey); });
    Display::SetKeepAwake(true);
    Display::SetRotationLocked(true);
    Tweens().DelayedCall(0, [this] { LoadGame(); });
}

void ViewGame::LoadGame() {
    _scene = Scene::LoadAdditive(GetGameSceneName());
    try {
        _game = _scene->GetComponentInChildren<BaseGame>();
        _game->OnSetupStateComplete.Add(Use(), [this] { HandleSetupComplete(); });
        _game->OnGameComplete.Add(Use(), [this] { HandleGameComplete(); });
        _game->Init();
        _game->SetDifficulty(Token()->Body.ValueOr(0));
        // Nothing has the focus in play, so the game names itself before its countdown.
        SayCue(GetSpokenName(), ScreenReader::Manner::Queue);
        _game->SetupGame();
        NotifyViewReady();
    } catch (const std::exception& error) {
        // Damaged content must not leave a child behind the overlay for ever.
        RDebug::LogErrorFormat("The game {0} could not be set up: {1}", GetGameSceneName(), error.what());
        NotifyViewReady();
        Mediator::RequestLoadView(ViewName::ViewHome);
    }
}

void ViewGame::OnLeaveUse() {
    if (_scene)
        _scene->DestroyImmediate();
    // A game that was given up has raised lifetime counters too.
    Mediator::GetUserProxy()->Save();
    Display::SetKeepAwake(false);
    Display::SetRotationLocked(false);
}

void ViewGame::HandleExternalInput(KeyCode pKey) {
    if (pKey == KeyCode::Escape && _game && !_game->Paused() && _game->CurState() == BaseGame::State::Running)
        PauseButtonPressed();
}

void ViewGame::OnUpdate(float) {
    const Pointer& pointer = Input::PrimaryPointer();
    if (_game && pointer.held && IsScreenReaderSuspended() && IsInPauseCorner(pointer.position))
        PauseButtonPressed();
}

void ViewGame::PauseButtonPressed() {
    if (!_game)
        return;
    if (IsScreenReaderSuspended()) {
        ScreenReader::Resume(*_game);
        ScreenReader::Focus(_pauseButton);
        ScreenReader::Say(Constants::CALLOUT_GAME_PAUSE_SELECT);
    } else if (!std::exchange(_pauseRequested, true)) {
        // What the game had still to say is of a moment that has passed, and the pause is a cue of its own.
        ScreenReader::StopSpeaking();
        AnnouncePress("Pause", ScreenReader::Voice::Cue);
        Mediator::RequestPopup(PopupName::PopupPause);
    }
}

void ViewGame::ShowResults(const ViewGameOverData& pOutcome) {
    AudioManager::BGM().Stop(0);
    Mediator::PlaySound("GameOverReveal");
    Mediator::RequestLoadView(ViewName::ViewGameOver, pOutcome);
}

void ViewGame::Pause() {
    if (_game)
        _game->Pause();
}

void ViewGame::Unpause() {
    if (_game)
        _game->Unpause();
}

} // namespace Quillon::Kinetra
