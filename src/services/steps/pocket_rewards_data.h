#pragma once

#include "engine/scene/component.h"
#include "services/steps/fitness_manager.h"

namespace Quillon::Kinetra {

/// Holds the step-count provider that the settings choose. Screens find it with Scene::FindComponent.
class PocketRewardsData final : public Component {
public:
    Fitness::IFitnessManager& FitnessManager() const { return *_fitnessManager; }
    void SetFitnessManager(std::unique_ptr<Fitness::IFitnessManager> pManager) {
        _fitnessManager = std::move(pManager);
    }

private:
    void OnCreated() override;

    std::unique_ptr<Fitness::IFitnessManager> _fitnessManager;
};

} // namespace Quillon::Kinetra
