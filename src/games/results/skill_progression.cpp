/*
 * Turns scores into skill progress through a SkillTrack's member pointers, and leaves the rules
 * for levels and dances to SkillRules.
 */
#include "games/results/skill_progression.h"

#include "data/skills.h"

namespace Quillon::Kinetra {

namespace {

constexpr int POINTS_PER_SHARE = 30;

} // namespace

int SkillTrack::Earned(const GameInfo& pGame, int pScore) const {
    // Multiplies before the integer division to lose less: a share of 2 and a score of 50 give 100
    // / 30 = 3, where dividing first would give 2.
    return pGame.*share * pScore / POINTS_PER_SHARE;
}

bool SkillTrack::TryLevelUp(UserData& pUser) const {
    return SkillRules::LevelUp(pUser.*level, pUser.*progress);
}

void UnlockNewDance(UserProxy& pUser) {
    if (const std::optional<int> dance = SkillRules::NewDance(pUser.UnlockedCelebrationsList()))
        pUser.UnlockCelebration(*dance);
}

} // namespace Quillon::Kinetra
