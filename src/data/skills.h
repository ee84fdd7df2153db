#pragma once

#include "data/define_keys.h"

#include <optional>
#include <vector>

namespace Quillon::Kinetra {

struct Skill {
    int Level = 0;
    int Progress = 0; ///< Percent of the way to the next level.
};

/// Players see Strength as "Endurance".
struct UserSkills {
    Skill Speed;
    Skill Balance;
    Skill Strength;
};

/// How progress makes levels. The results screen levels a skill up after a game, and a profile saved in between is
/// levelled up when it is read.
namespace SkillRules {

/// The progress that makes a level, and the most that is carried past one.
inline constexpr int LEVEL_PROGRESS = 100;
inline constexpr int MAX_CARRIED_PROGRESS = 75;
/// Levels up to this one bring a new dance.
inline constexpr int LAST_DANCE_LEVEL = 5;

/// Turns a hundred points of progress into a level, at most one at a time. False if there are not that many.
bool LevelUp(int& pLevel, int& pProgress);
/// A celebration that pOwned lacks, chosen at random; none when it has them all.
std::optional<int> NewDance(const std::vector<int>& pOwned);

} // namespace SkillRules

namespace AchievementHelper {

/// The threshold of Bronze, Silver or Gold.
int GetTierValue(Defines::Achievements pAchievement, Defines::Tier pTier);
/// Whether a counter's change reaches at least one threshold that it had not reached before.
bool EarnedNewTier(int pPreviousValue, int pCurrentValue, Defines::Achievements pAchievement);

} // namespace AchievementHelper
} // namespace Quillon::Kinetra
