/*
 * Declares the view that turns the runner's events into labels, hearts, prompts and properties. It
 * holds no rules of the game: what it shows comes from the Tag it fetches at setup, and the
 * player's presses go back there.
 */
#pragma once

#include "avatar/widgets/component_avatar_button.h"
#include "games/frame/view_game.h"
#include "games/hud/game_hud.h"
#include "games/runner/tag.h"

namespace Quillon::Kinetra {

/// The runner's display: countdown, score, lives, the warning prompt and, in a practice level, the race's progress.
class ViewGameTag final : public ViewGame {
public:
    // Shared by the prompt's fade and its pulse, so one Kill ends both.
    static constexpr std::string_view TWEEN_EXCLAMATION_MARK = "TWEEN_EXCLAMATION_MARK";

    void AnimateIn() override;

private:
    std::string_view GetGameSceneName() const override { return "Tag"; }
    std::string_view GetSpokenName() const override { return "Tag Game"; }
    void HandleSetupComplete() override;

    void ListenToGame();
    void SetUpSteering();
    void UpdateWarningPrompt(ObstacleType pObstacleType);
    void AnimateWarningPrompt(bool pIsVisible);
    void OnRestartPressed();

    Bound<Label> _score{this, "score"};
    Bound<GameHearts> _lives{this, "hearts"};
    Bound<GameCountdown> _countdown{this, "countdown"};
    Bound<PointsPopup> _pointsPopup{this, "pointsPopup"};
    Bound<SceneObject> _obstacleWarningPrompt{this, "warningPrompt"};
    Bound<SceneObject> _progressMeter{this, "progressMeter"};
    Bound<ComponentAvatarButton> _playerIcon{this, "playerIcon"};
    Bound<ComponentAvatarButton> _opponentIcon{this, "opponentIcon"};
    Bound<SceneObject> _steering{this, "steering"};
    Bound<Selectable> _steerLeft{this, "steerLeft"};
    Bound<Selectable> _steerRight{this, "steerRight"};
    Bound<Button> _btnRestart{this, "restartButton"};
    // Tells a jump warning from a duck warning. It is written only when a warning appears and is
    // not cleared when the prompt goes.
    Property<bool> _warnsOfJump{this, "warnsOfJump"};
    // Both progress values are stored as the game sends them, without clamping, so they can pass
    // 1.
    Property<float> _playerProgress{this, "playerProgress"};
    Property<float> _opponentProgress{this, "opponentProgress"};
    // Empty until HandleSetupComplete; AnimateIn therefore tests it first.
    Handle<Tag> _tag;
};

} // namespace Quillon::Kinetra
