#pragma once

#include "frame/views/view.h"
#include "games/frame/base_game.h"
#include "games/frame/game_tokens.h"

namespace Quillon::Kinetra {

class ViewGame;

/// Keeps the game paused for as long as the pause popup is open.
class ViewGameMediator final : public ViewMediatorOf<ViewGame> {
public:
    explicit ViewGameMediator(View& pView);

private:
    /// Another view has been asked for, so the game must not run again.
    bool _leaving = false;
};

/// Base of the game screens: the display that lies over a game's scene. The token's body is the difficulty, an int.
/// The template has a Parts/PauseButton. Overrides of OnEnterUse and OnLeaveUse call these.
class ViewGame : public ViewOf<ViewGameMediator> {
public:
    void PauseButtonPressed();
    virtual void Pause();
    virtual void Unpause();

protected:
    /// The scene's template is UI/Scenes/<name>.
    virtual std::string_view GetGameSceneName() const = 0;
    /// What the screen reader calls the game.
    virtual std::string_view GetSpokenName() const = 0;
    /// The game is set up and its countdown about to start: the moment to listen to it.
    virtual void HandleSetupComplete() {}
    virtual void HandleGameComplete() {}

    /// Stops the music and asks for the results screen.
    static void ShowResults(const ViewGameOverData& pOutcome);

    void OnEnterUse() override;
    void OnLeaveUse() override;
    void OnUpdate(float pDeltaTime) override;

    template <class TGame>
    TGame& GameAs() const {
        return dynamic_cast<TGame&>(*_game);
    }

    Handle<BaseGame> _game;
    Bound<Button> _pauseButton{this, "pauseButton"};

private:
    friend class ViewGameMediator;

    bool IsReadyAtOnce() const override { return false; }
    void LoadGame();
    void HandleExternalInput(KeyCode pKey);

    Handle<SceneObject> _scene;
    bool _pauseRequested = false;
};

} // namespace Quillon::Kinetra
