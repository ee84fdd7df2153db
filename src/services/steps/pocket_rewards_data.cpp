#include "services/steps/pocket_rewards_data.h"

#include "engine/io/settings.h"
#include "services/steps/apple_health_kit_manager.h"
#include "services/steps/google_fitness_manager.h"

namespace Quillon::Kinetra {

using namespace Fitness;

void PocketRewardsData::OnCreated() {
    if (Settings::Get("steps_provider") == "health-store")
        _fitnessManager = std::make_unique<AppleHealthKitManager>(std::make_unique<DesktopHealthStore>());
    else
        _fitnessManager = std::make_unique<GoogleFitnessManager>(GoogleFitnessManager::Configuration::FromSettings());
}

} // namespace Quillon::Kinetra
