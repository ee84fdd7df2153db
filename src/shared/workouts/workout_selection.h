#pragma once

#include "shared/workouts/view_workouts_menu_button.h"
#include "shared/workouts/workout_catalog.h"
#include "shared/workouts/workout_pages.h"

namespace Quillon::Kinetra {

/// The nine workouts to tick, none at first. The owner keeps its own list. Goes on Parts/WorkoutPages.
class WorkoutSelection final : public Component {
public:
    /// Its check mark has just been toggled.
    Event<Defines::Workouts> onWorkoutPressed;

private:
    void OnStart() override {
        for (const Defines::Workouts workout : AllWorkouts()) {
            auto& button = ViewWorkoutsMenuButton::Create(Object());
            const auto toggle = [this, &button](Defines::Workouts pWorkout, bool) {
                button.ToggleCheckmark();
                onWorkoutPressed(pWorkout);
            };
            button.Setup(workout, toggle, false, true);
            _pages->Add(button);
        }
    }

    Bound<WorkoutPages> _pages{this, ""};
};

} // namespace Quillon::Kinetra
