#pragma once

#include "frame/views/view.h"
#include "shared/workouts/workout_tokens.h"
#include "workouts/player/compound_plan.h"
#include "workouts/player/workout_score.h"

namespace Quillon::Kinetra {

class ViewWorkout;

/// Records what the workout player has finished, and leads away from it.
class ViewWorkoutMediator final : public ViewMediatorOf<ViewWorkout> {
public:
    static constexpr int ACTIVITY_PLAN_POINTS = 6000;

    explicit ViewWorkoutMediator(View& pView);

    const ViewWorkoutToken& Request() const { return *_request; }

    void NotePlanStart() const;
    void NoteLeaving() const;
    void RecordWorkout(const WorkoutScore& pScore) const;
    void RecordPlan(const CompoundPlan& pPlan);
    /// False if there is no teacher's group to credit.
    bool RecordGroupSession(const CompoundPlan& pPlan);

    void GoToWorkoutMenu(const WorkoutScore& pScore);
    /// A finished plan goes to be paid; any other compound run goes home.
    void LeaveCompoundRun();
    void GoToEmailResultsPage(const CompoundPlan& pPlan);

private:
    void OnBack();
    void Leave(ViewTokenPtr pToken);

    std::shared_ptr<ViewWorkoutToken> _request;
    bool _activityPlanFullyComplete = false;
    bool _leaving = false;
};

} // namespace Quillon::Kinetra
