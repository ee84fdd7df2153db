#pragma once

#include "data/define_keys.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// The picture button of one workout.
class ViewWorkoutsMenuButton final : public Component {
public:
    using OnWorkoutClicked = std::function<void(Defines::Workouts pWorkout, bool pIsDailyWorkout)>;
    /// Read after the name of a workout done today.
    static constexpr std::string_view DONE_TODAY = "Done today";

    static ViewWorkoutsMenuButton& Create(const ObjectRef& pParent) {
        return Templates::Instantiate<ViewWorkoutsMenuButton>("UI/Parts/WorkoutButton", pParent);
    }

    /// For a plan the check mark is the parent's choice; otherwise it shows what was done today.
    void Setup(Defines::Workouts pWorkout, OnWorkoutClicked pOnClicked, bool pIsWorkoutOfTheDay, bool pIsActivityPlan);
    /// Also records the workout as done today.
    void SetCompleted();
    void ToggleCheckmark();

    Defines::Workouts Workout() const { return _workout; }

private:
    void ShowCheckmark(bool pShown);
    void CheckDaily();

    Bound<Button> _workoutsButton{this, ""};
    Bound<Image> _workoutImage{this, "workoutImage"};
    Bound<SceneObject> _checkMark{this, "checkMark"};
    Bound<SceneObject> _workoutBanner{this, "workoutBanner"};
    Property<int> _look{this, "workout"};

    Defines::Workouts _workout = Defines::Workouts::MAX;
    bool _isDailyWorkout = false;
    /// Ticked and unticked by a parent, rather than opening the workout.
    bool _isChoice = false;
};

} // namespace Quillon::Kinetra
