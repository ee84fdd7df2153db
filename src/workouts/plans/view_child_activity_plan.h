#pragma once

#include "shared/workouts/workout_pages.h"
#include "workouts/child_view_mediator.h"
#include "workouts/points_award.h"

namespace Quillon::Kinetra {

/// The Body with which a finished plan comes back from the player.
struct ViewChildActivityPlanTokenBody {
    int workoutPointsEarned = 0;
};

/// Shows the child the plan that a parent made, starts it, and pays for it.
class ViewChildActivityPlan final : public ViewOf<ChildViewMediator> {
    void OnEnterUse() override;

    Bound<WorkoutPages> _pages{this, "pages"};
    Bound<PointsAward> _award{this, "award"};
    Bound<Button> _startButton{this, "startButton"};
    Bound<Button> _tryAgainButton{this, "tryAgainButton"};
    Bound<Button> _doneButton{this, "doneButton"};
};

} // namespace Quillon::Kinetra
