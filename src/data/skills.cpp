#include "data/skills.h"

#include "data/defines.h"

#include <algorithm>

namespace Quillon::Kinetra::AchievementHelper {

int GetTierValue(Defines::Achievements pAchievement, Defines::Tier pTier) {
    return Defines::AchievementThresholds.at(pAchievement).at(static_cast<size_t>(pTier) - 1);
}

bool EarnedNewTier(int pPreviousValue, int pCurrentValue, Defines::Achievements pAchievement) {
    return std::ranges::any_of(Defines::AchievementThresholds.at(pAchievement), [&](int pThreshold) {
        return pPreviousValue < pThreshold && pCurrentValue >= pThreshold;
    });
}

} // namespace Quillon::Kinetra::AchievementHelper
