#include "services/steps/fitness_manager.h"

#include "data/user_proxy.h"
#include "engine/core/clock.h"

namespace Quillon::Kinetra::Fitness {

bool IFitnessManager::HasCheckedToday(const UserProxy& pUser) const {
    return QDateTime::fromSecsSinceEpoch(pUser.PocketRewardsTimeStamp()).date() == Time::Today();
}

void IFitnessManager::MarkCheckedToday(UserProxy& pUser) const {
    pUser.SetPocketRewardsTimeStamp(static_cast<int>(Time::UtcNow().toSecsSinceEpoch()));
    pUser.Save();
}

} // namespace Quillon::Kinetra::Fitness
