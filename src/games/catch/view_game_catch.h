/*
 * Declares the view that shows the state of a catching game, with its widgets bound by name and
 * filled from the game's events.
 */
#pragma once

#include "games/frame/view_game.h"
#include "games/hud/game_hud.h"

namespace Quillon::Kinetra {

/// The catching game's display: countdown, score, lives and, in a practice level, the footballs caught.
class ViewGameCatch final : public ViewGame {
private:
    std::string_view GetGameSceneName() const override { return "Catch"; }
    std::string_view GetSpokenName() const override { return "Catch Game"; }
    void OnEnterUse() override;
    void HandleSetupComplete() override;

    void UpdateFootballsCaught(int pCount);
    void HitPulse();

    Bound<Label> _score{this, "score"};
    Bound<GameHearts> _lives{this, "hearts"};
    Bound<GameCountdown> _countdown{this, "countdown"};
    Bound<SceneObject> _hitPulse{this, "hitPulse"};
    Bound<SceneObject> _footballsCaughtParent{this, "footballsCaught"};
    Property<std::string> _footballsCaught{this, "footballsCaught.text"};
    Bound<Button> _jumpButton{this, "jumpButton"};
    // Summed here because the score event carries just the points newly won: 100 and then 50 show
    // as 100 and then 150.
    int _scoreTotal = 0;
};

} // namespace Quillon::Kinetra
