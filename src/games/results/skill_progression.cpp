#include "games/results/skill_progression.h"

#include "data/defines.h"
#include "engine/core/random.h"
#include "shared/skills/skill_meter.h"

namespace Quillon::Kinetra {

namespace {

constexpr int POINTS_PER_SHARE = 30;

} // namespace

int SkillTrack::Earned(const GameInfo& pGame, int pScore) const {
    return pGame.*share * pScore / POINTS_PER_SHARE;
}

bool SkillTrack::TryLevelUp(UserData& pUser) const {
    if (pUser.*progress < SkillMeter::LEVEL_PROGRESS)
        return false;
    ++(pUser.*level);
    pUser.*progress = std::min(pUser.*progress - SkillMeter::LEVEL_PROGRESS, SkillMeter::MAX_CARRIED_PROGRESS);
    return true;
}

void UnlockNewDance(UserProxy& pUser) {
    const std::vector<int> owned = pUser.UnlockedCelebrationsList();
    std::vector<int> candidates;
    for (int id = 0; id < std::ssize(Defines::AvatarCelebrations); ++id)
        if (std::ranges::count(owned, id) == 0)
            candidates.push_back(id);
    if (!candidates.empty())
        pUser.UnlockCelebration(Random::Pick(candidates));
}

} // namespace Quillon::Kinetra
