#pragma once

#include "workouts/player/compound_workout_handler.h"
#include "workouts/player/end_of_workout_handler.h"
#include "workouts/player/great_job_panel.h"
#include "workouts/player/view_workout_mediator.h"
#include "workouts/player/workout_handler.h"

namespace Quillon::Kinetra {

/// The workout player: one workout for stars, or the timed compound run of a plan or a group.
class ViewWorkout final : public ViewOf<ViewWorkoutMediator> {
public:
    /// Stops whatever is running, with nothing recorded.
    void Halt();

private:
    void OnEnterUse() override;
    void OnLeaveUse() override;

    void BeginWorkout(const ViewWorkoutToken& pRequest);
    void FinishWorkout();
    void BeginCompoundWorkout(const ViewWorkoutToken& pRequest);
    void CompleteCompoundWorkout();

    Bound<WorkoutDemonstrator> _demonstrator{this, "demonstrator"};
    Bound<WorkoutHandler> _workoutHandler{this, "workoutHandler"};
    Bound<GreatJobPanel> _greatJobPanel{this, "greatJobPanel"};
    Bound<CompoundWorkoutHandler> _compoundWorkoutHandler{this, "compoundWorkoutHandler"};
    Bound<EndOfWorkoutHandler> _endOfWorkoutHandler{this, "endOfWorkoutHandler"};
    Property<bool> _compoundLook{this, "compound"};

    CompoundPlan _plan;
};

} // namespace Quillon::Kinetra
