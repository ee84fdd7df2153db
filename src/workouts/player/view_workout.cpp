/*
 * Chooses between the single and the compound player when the view is entered, and joins each to
 * its end panel and to the mediator. The request decides the path: a handler runs the exercise,
 * its event comes back here, the result is recorded through the mediator, and a panel's button
 * leads away.
 */
#include "workouts/player/view_workout.h"

namespace Quillon::Kinetra {

void ViewWorkout::OnEnterUse() {
    const ViewWorkoutToken& request = GetMediator().Request();
    _compoundLook = request.isCompoundWorkout;
    _demonstrator->Setup(request.useAvatar);
    if (request.isCompoundWorkout)
        BeginCompoundWorkout(request);
    else
        BeginWorkout(request);
}

void ViewWorkout::OnLeaveUse() {
    Halt();
    GetMediator().NoteLeaving();
    Mediator::PlayMusic("MainWithCrowdAmbient");
}

void ViewWorkout::Halt() {
    _workoutHandler->Halt();
    _compoundWorkoutHandler->Halt();
}

void ViewWorkout::BeginWorkout(const ViewWorkoutToken& pRequest) {
    Wire(_greatJobPanel->okayButton, "Okay", [this] { GetMediator().GoToWorkoutMenu(_workoutHandler->Score()); });
    // Subscribed through Use(), and before Begin, so that the handler has a listener from the
    // start.
    _workoutHandler->OnStopped.Add(Use(), [this] { FinishWorkout(); });
    _workoutHandler->Begin(pRequest.workout, pRequest.isBonusWorkout, *_demonstrator);
}

void ViewWorkout::FinishWorkout() {
    SendNotification(Notifications::PERSISTENT_HUD_HIDE_ELEMENTS, HUDButtons{HUDButton::Back, HUDButton::Settings});
    _greatJobPanel->Show(_workoutHandler->Score());
    // Recorded as soon as the workout stops, so the result doesn't depend on Okay being pressed.
    GetMediator().RecordWorkout(_workoutHandler->Score());
}

void ViewWorkout::BeginCompoundWorkout(const ViewWorkoutToken& pRequest) {
    if (pRequest.isActivityPlan)
        GetMediator().NotePlanStart();
    Wire(_endOfWorkoutHandler->okButton, "Okay", [this] { GetMediator().LeaveCompoundRun(); });
    Wire(_endOfWorkoutHandler->emailResultsButton, "", [this] { GetMediator().GoToEmailResultsPage(_plan); });
    // Kept as a member because the order and lengths are drawn at random: the run, the records and
    // the e-mail must all use the same draw.
    _plan = CompoundPlan(pRequest.compoundWorkout);
    _compoundWorkoutHandler->OnComplete.Add(Use(), [this] { CompleteCompoundWorkout(); });
    _compoundWorkoutHandler->Begin(_plan, *_demonstrator);
}

void ViewWorkout::CompleteCompoundWorkout() {
    const bool isPlan = GetMediator().Request().isActivityPlan;
    ScreenReader::Say(isPlan ? "Activity plan complete! Great work!" : "Workout complete! Great work!",
                      ScreenReader::Manner::Insist);
    // After a recorded group session the mediator's popup takes over, so the end panel is shown
    // only for a plan or when no group is active.
    if (isPlan)
        GetMediator().RecordPlan(_plan);
    else if (GetMediator().RecordGroupSession(_plan))
        return;
    _endOfWorkoutHandler->Show(isPlan);
}

} // namespace Quillon::Kinetra
