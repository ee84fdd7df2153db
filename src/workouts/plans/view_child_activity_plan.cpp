/*
 * Lists the workouts of the stored plan, offers to start or repeat it, and awards the points that
 * a finished run brings back in the token's Body. StartPlan hands the plan to the player view in a
 * token.
 */
#include "workouts/plans/view_child_activity_plan.h"

#include "data/user_proxy.h"
#include "shared/workouts/dashboard_tiles.h"
#include "shared/workouts/workout_catalog.h"
#include "shared/workouts/workout_tokens.h"

namespace Quillon::Kinetra {
namespace {

void StartPlan() {
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->isCompoundWorkout = token->isActivityPlan = token->useAvatar = true;
    // Read at the press, so it is the plan as the user data has it at that moment.
    token->compoundWorkout = Mediator::GetUserProxy()->ActivityPlan();
    Mediator::RequestLoadView(token);
    ScreenReader::Say("Starting Activity Plan");
}

} // namespace

void ViewChildActivityPlan::OnEnterUse() {
    const UserProxy& user = *Mediator::GetUserProxy();
    const bool completed = user.CompletedActivityPlan();
    const auto planned = user.ActivityPlan().compoundWorkoutList;
    // Going through the catalog gives the tiles its order and ignores repeats in the plan: with a
    // catalog of A, B, C, a plan of C, A, C shows A, C.
    for (const Defines::Workouts workout : AllWorkouts()) {
        if (std::ranges::count(planned, workout) == 0)
            continue;
        auto& tile = WorkoutTile::Create(_pages);
        tile.SetupTile(workout, completed);
        _pages->Add(tile);
    }

    _startButton->SetActive(!completed);
    _tryAgainButton->SetActive(completed);
    _doneButton->SetActive(completed);
    Wire(_startButton, "", StartPlan);
    Wire(_tryAgainButton, "", StartPlan);
    Wire(_doneButton, "", [] { Mediator::RequestLoadView(ViewName::ViewHome); });

    // No achievement notice opens on this view, so there is none to wait for.
    _award->Initialize(*this);
    // Null when the view was opened without a result, and then nothing is awarded.
    if (const auto* result = Token()->Body.As<ViewChildActivityPlanTokenBody>())
        _award->Award(result->workoutPointsEarned, PointsAward::When::AtOnce);
}

} // namespace Quillon::Kinetra
