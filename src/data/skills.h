#pragma once

#include "data/define_keys.h"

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

namespace AchievementHelper {

/// The threshold of Bronze, Silver or Gold.
int GetTierValue(Defines::Achievements pAchievement, Defines::Tier pTier);
/// Whether a counter's change reaches at least one threshold that it had not reached before.
bool EarnedNewTier(int pPreviousValue, int pCurrentValue, Defines::Achievements pAchievement);

} // namespace AchievementHelper
} // namespace Quillon::Kinetra
