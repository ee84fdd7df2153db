/*
 * Decides when skill progress becomes a level, which dance a player may be given, and when a
 * counter crosses an achievement threshold.
 */
#include "data/skills.h"

#include "data/defines.h"
#include "engine/core/random.h"

#include <algorithm>

namespace Quillon::Kinetra::SkillRules {

bool LevelUp(int& pLevel, int& pProgress) {
    if (pProgress < LEVEL_PROGRESS)
        return false;
    ++pLevel;
    // Progress 130 leaves 30 and 230 leaves 75. The cap is below a full level, so a second call
    // finds nothing to turn.
    pProgress = std::min(pProgress - LEVEL_PROGRESS, MAX_CARRIED_PROGRESS);
    return true;
}

std::optional<int> NewDance(const std::vector<int>& pOwned) {
    std::vector<int> candidates;
    for (int id = 0; id < std::ssize(Defines::AvatarCelebrations); ++id)
        if (std::ranges::count(pOwned, id) == 0)
            candidates.push_back(id);
    return candidates.empty() ? std::nullopt : std::optional(Random::Pick(candidates));
}

} // namespace Quillon::Kinetra::SkillRules

namespace Quillon::Kinetra::AchievementHelper {

int GetTierValue(Defines::Achievements pAchievement, Defines::Tier pTier) {
    // Tiers count from 1, thresholds from 0.
    return Defines::AchievementThresholds.at(pAchievement).at(static_cast<size_t>(pTier) - 1);
}

bool EarnedNewTier(int pPreviousValue, int pCurrentValue, Defines::Achievements pAchievement) {
    return std::ranges::any_of(Defines::AchievementThresholds.at(pAchievement), [&](int pThreshold) {
        // With a threshold of 10, going from 9 to 10 counts and going from 10 to 11 does not.
        return pPreviousValue < pThreshold && pCurrentValue >= pThreshold;
    });
}

} // namespace Quillon::Kinetra::AchievementHelper
