#pragma once

#include "data/user_proxy.h"
#include "games/lobby/game_catalog.h"

#include <array>

namespace Quillon::Kinetra {

/// One of the player's three skills, and where the profile keeps it.
struct SkillTrack {
    std::string_view name;
    int GameInfo::*share;
    int UserData::*level;
    int UserData::*progress;

    /// The progress that a game's score brings.
    int Earned(const GameInfo& pGame, int pScore) const;
    /// Turns a hundred points of progress into a level, at most one at a time. False if there are not that many.
    bool TryLevelUp(UserData& pUser) const;
};

/// In the order in which their meters are shown.
inline constexpr std::array<SkillTrack, 3> SKILL_TRACKS{{
    {"Speed", &GameInfo::speed, &UserData::SpeedLevel, &UserData::SpeedProgress},
    {"Endurance", &GameInfo::endurance, &UserData::StrengthLevel, &UserData::StrengthProgress},
    {"Balance", &GameInfo::balance, &UserData::BalanceLevel, &UserData::BalanceProgress},
}};

/// Gives the player one of the celebrations that they lack, if there is any.
void UnlockNewDance(UserProxy& pUser);

} // namespace Quillon::Kinetra
