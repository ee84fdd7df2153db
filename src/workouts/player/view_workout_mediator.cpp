/*
 * Turns what the player has finished into saved counters, activity records and analytics, and
 * picks the view that comes next. The view calls the Record methods when a run ends and the
 * navigation methods when a button is pressed; the exits all pass through Leave, which lets only
 * the first one through. RecordPlan sets the flag that later decides where a compound run leads,
 * so it has to come before LeaveCompoundRun.
 */
#include "workouts/player/view_workout_mediator.h"

#include "data/data_manager.h"
#include "data/teacher_proxy.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "shared/workouts/daily_workout_manager.h"
#include "workouts/plans/view_child_activity_plan.h"
#include "workouts/player/view_workout.h"

namespace Quillon::Kinetra {
namespace {

void TrackGroupFinish(bool pFullWorkout) {
    Mediator::TrackEvent(AnalyticsToken(Analytics::GROUP_PLAY_FINISH_WORKOUT, {{"full_workout", pFullWorkout}}));
}

void AddChildActivity(Defines::Workouts pWorkout, int pSeconds) {
    SendNotification(
        Notifications::DATA_MANAGER_ADD_CHILD_ACTIVITY,
        DataManager::AddActivityBody{Mediator::GetUserProxy()->GetIndex(), {Time::Now(), pSeconds, pWorkout}});
}

// The three tests are independent, so one score can raise several counters. Nothing is saved here;
// RecordWorkout saves once afterwards.
void RaiseCounters(UserProxy& pUser, const WorkoutScore& pScore) {
    if (pScore.Stars() > 0)
        pUser.SetTotalWorkoutsCompletedAllTime(pUser.TotalWorkoutsCompletedAllTime() + 1);
    if (pScore.isBonusWorkout)
        pUser.SetTotalDailyWorkoutsCompletedAllTime(pUser.TotalDailyWorkoutsCompletedAllTime() + 1);
    if (pScore.IsVictoryLap())
        pUser.SetTotal6StarWorkoutsCompletedAllTime(pUser.Total6StarWorkoutsCompletedAllTime() + 1);
}

} // namespace

ViewWorkoutMediator::ViewWorkoutMediator(View& pView)
    : ViewMediatorOf(pView), _request(pView.TokenAs<ViewWorkoutToken>()) {
    // Falls back to a default request, so that Request() and the methods below can dereference it
    // without a check.
    if (!_request)
        _request = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    OnHUDButton(HUDButton::Back, [this] { OnBack(); });
}

void ViewWorkoutMediator::NotePlanStart() const {
    const Defines::CompoundWorkout& plan = _request->compoundWorkout;
    std::vector<std::string> names;
    std::ranges::transform(plan.compoundWorkoutList, std::back_inserter(names), EnumName<Defines::Workouts>);
    TrackEvent(AnalyticsToken(Analytics::CHILD_ACTIVITY_PLAN_START,
                              {{"activity_length", plan.compoundWorkoutLengthSeconds},
                               {"activity_list", fmt::format("{}", fmt::join(names, ", "))}}));
}

void ViewWorkoutMediator::NoteLeaving() const {
    TrackEvent(AnalyticsToken(Analytics::CHILD_ACTIVITY_PLAN_END, {{"full_activity", _activityPlanFullyComplete}}));
}

void ViewWorkoutMediator::RecordWorkout(const WorkoutScore& pScore) const {
    UserProxy& user = *GetUserProxy();
    RaiseCounters(user, pScore);
    if (pScore.isBonusWorkout)
        DailyWorkoutManager::SetCompletedDailyWorkout();
    user.Save();

    TrackEvent(AnalyticsToken(Analytics::WORKOUT_COMPLETED,
                              {{"workout", EnumName(_request->workout)},
                               {"dailyBonus", std::string(pScore.isBonusWorkout ? "True" : "False")}}));

    // A lasting user gets the activity on their own record. A temporary one has it credited to the
    // teacher's active group, and without such a group no activity is added.
    if (!user.IsTempUser())
        AddChildActivity(_request->workout, pScore.RecordedSeconds());
    else if (const auto group = GetTeacherProxy()->ActiveGroup())
        SendNotification(Notifications::DATA_MANAGER_ADD_GROUP_ACTIVITY,
                         DataManager::AddGroupSessionBody{
                             group->Code, {{Time::Now(), pScore.RecordedSeconds(), _request->workout}}});
}

void ViewWorkoutMediator::RecordPlan(const CompoundPlan& pPlan) {
    // From here on LeaveCompoundRun leads to the plan's page with its points, and NoteLeaving
    // reports a full activity.
    _activityPlanFullyComplete = true;
    SendNotification(Notifications::DATA_MANAGER_SET_ACTIVITY_PLAN_COMPLETE, GetUserProxy()->GetUser());
    // The session holds one record for each workout, so a workout played in two segments of 30
    // seconds is added once, with 60.
    for (const ChildActivityDataModel& record : pPlan.Session())
        AddChildActivity(record.workout, record.timeInSeconds);
}

bool ViewWorkoutMediator::RecordGroupSession(const CompoundPlan& pPlan) {
    // Tracked before the group is looked up, so a finish without an active group counts as well.
    TrackGroupFinish(true);
    const auto group = GetTeacherProxy()->ActiveGroup();
    if (!group)
        return false;
    SendNotification(Notifications::DATA_MANAGER_ADD_GROUP_SESSION,
                     DataManager::AddGroupSessionBody{group->Code, pPlan.Session()});
    // The run is left only when the popup answers, and the callback is tied to the view's current
    // use.
    RequestPopup(PopupName::PopupPostQuickplayTeacherLink,
                 WhileAlive(GetView().Use(), [this](const PopupToken&) { LeaveCompoundRun(); }));
    // True tells the view that the popup is handling the way out, so it must not open its own end
    // panel.
    return true;
}

void ViewWorkoutMediator::GoToWorkoutMenu(const WorkoutScore& pScore) {
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkoutsMenu);
    token->workout = _request->workout;
    token->workoutPointsEarned = pScore.Points();
    // A workout stopped without a star goes back to the menu as not completed.
    token->completedWorkout = pScore.Stars() > 0;
    Leave(token);
}

void ViewWorkoutMediator::LeaveCompoundRun() {
    if (_activityPlanFullyComplete)
        Leave(std::make_shared<ViewToken>(ViewName::ViewChildActivityPlan,
                                          ViewChildActivityPlanTokenBody{ACTIVITY_PLAN_POINTS}));
    else
        Leave(std::make_shared<ViewToken>(ViewName::ViewHome));
}

void ViewWorkoutMediator::GoToEmailResultsPage(const CompoundPlan& pPlan) {
    Leave(std::make_shared<ViewToken>(ViewName::ViewEmailResults, pPlan.CreateWorkoutSummary()));
}

void ViewWorkoutMediator::OnBack() {
    if (_request->isCompoundWorkout) {
        TrackGroupFinish(false);
        // Back takes the same way out as the Okay button, so a plan that is already complete still
        // arrives with its points.
        LeaveCompoundRun();
    } else {
        Leave(std::make_shared<ViewToken>(ViewName::ViewWorkoutsMenu));
    }
}

// Nothing may finish, and no second way out may be taken, while the overlay closes over the view.
void ViewWorkoutMediator::Leave(ViewTokenPtr pToken) {
    // The exchange sets the flag and returns its old value: the first call sees false and goes on,
    // and later ones see true and stop. The flag is not cleared again here.
    if (std::exchange(_leaving, true))
        return;
    // Halting comes before the load request, so that a run still counting down can't complete and
    // record itself during the change of view.
    GetView().Halt();
    RequestLoadView(std::move(pToken));
}

} // namespace Quillon::Kinetra
