#pragma once

#include "games/runner/tag.h"
#include "support/app.h"

namespace Quillon::Kinetra {

/// Opens the runner for the first player, and returns during its countdown.
Tag& OpenRunner(App& pApp, int pDifficulty);

/// Plays the runner with what a child has: it sees the lanes ahead, and answers the warnings. It uses the arrow
/// keys and Space, or tilts and taps.
class ScriptedRunner final : Owner {
public:
    struct Style {
        /// From a warning to the press, and from passing one row to steering for the next.
        float reactionSeconds = 0;
        bool tilts = false;
    };

    ScriptedRunner(App& pApp, Tag& pGame) : ScriptedRunner(pApp, pGame, Style{}) {}
    ScriptedRunner(App& pApp, Tag& pGame, Style pStyle);

    /// Does what is to be done before the next frame.
    void Act();
    void PlayUntil(const std::function<bool()>& pCondition, float pSeconds = 120);

private:
    int ChooseLane() const;
    void Hit(KeyCode pKey);

    App& _app;
    Handle<Tag> _game;
    Style _style;
    std::optional<double> _warnedAt;
    std::optional<KeyCode> _held;
};

} // namespace Quillon::Kinetra
