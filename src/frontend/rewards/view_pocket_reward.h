#pragma once

#include "frame/views/view.h"
#include "services/steps/fitness_manager.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

class ViewPocketReward;

/// Finds out what the day's reward is: yesterday's steps, or a random one when they cannot or may not be read.
/// Nothing is stored before the points are paid, so leaving early uses up nothing.
class ViewPocketRewardMediator final : public ViewMediatorOf<ViewPocketReward> {
public:
    explicit ViewPocketRewardMediator(View& pView);

    void GatherStepData();

private:
    void OnSignInComplete(bool pSuccess);
    void OnStepData(double pSteps);
    /// With no steps, the random reward.
    void AwardStepPoints(std::optional<int> pSteps);

    Fitness::IFitnessManager& _fitnessManager;
    bool _silentSignInAttempt = true;
};

/// The daily step reward.
class ViewPocketReward final : public ViewOf<ViewPocketRewardMediator> {
public:
    void ShowReward(int pPoints, std::optional<int> pSteps);
    void AwardPoints(int pPoints);

private:
    void OnEnterUse() override;

    Bound<SceneObject> _leftPanel{this, "leftPanel"};
    Bound<SceneObject> _rightPanel{this, "rightPanel"};
    Bound<SceneObject> _star{this, "star"};
    Bound<Label> _stepsText{this, "stepsText"};
    Bound<Label> _pointsText{this, "pointsText"};
    Bound<Button> _closeBtn{this, "closeButton"};
    Bound<ProgressBarControl> _progressBar{this, "ProgressBar"};
};

} // namespace Quillon::Kinetra
