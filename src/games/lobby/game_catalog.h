#pragma once

#include "data/game_id.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// What the lobby, the tutorial and the results know of one game. Its looks are in the templates, by its ID's name.
struct GameInfo {
    GameID id;
    ViewName view;
    int practiceLevels;
    std::string_view playedEvent;
    std::string_view tutorialHeader;
    std::string_view howToPlay;
    /// What the tutorial shows beside it, and says after it: none if howToPlay tells all.
    std::string_view otherRule;
    /// The progress that thirty points bring each skill.
    int speed, balance, endurance;

    /// Null, with a warning, for a value that is no game.
    static const GameInfo* Find(GameID pId);
};

} // namespace Quillon::Kinetra
