#pragma once

#include "shared/workouts/workout_pages.h"
#include "workouts/child_view_mediator.h"
#include "workouts/points_award.h"

namespace Quillon::Kinetra {

/// The nine workouts, that of the day first. A finished workout comes back here to be ticked and paid.
class ViewWorkoutsMenu final : public ViewOf<ChildViewMediator> {
    void OnEnterUse() override;
    void LinkTopBar();

    Bound<WorkoutPages> _pages{this, "pages"};
    Bound<PointsAward> _award{this, "award"};
};

} // namespace Quillon::Kinetra
