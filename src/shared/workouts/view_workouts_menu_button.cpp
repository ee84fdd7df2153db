#include "shared/workouts/view_workouts_menu_button.h"

#include "frame/widgets/buttons.h"
#include "shared/workouts/daily_workout_manager.h"
#include "shared/workouts/workout_catalog.h"

namespace Quillon::Kinetra {

void ViewWorkoutsMenuButton::Setup(Defines::Workouts pWorkout, OnWorkoutClicked pOnClicked, bool pIsWorkoutOfTheDay,
                                   bool pIsActivityPlan) {
    const std::string name = Defines::GetWorkoutName(pWorkout);
    _workout = pWorkout;
    _look = static_cast<int>(pWorkout);
    _workoutsButton->SetText(name);
    _workoutsButton->SetSpokenName(name);
    _workoutImage->SetSprite(WorkoutPicture(pWorkout));
    WireButton(*this, _workoutsButton, name,
               [this, pOnClicked = std::move(pOnClicked)] { pOnClicked(_workout, _isDailyWorkout); });
    _isChoice = pIsActivityPlan;
    if (pIsActivityPlan)
        return ShowCheckmark(false);
    ShowCheckmark(DailyWorkoutManager::HasCompletedWorkout(pWorkout));
    _isDailyWorkout = pIsWorkoutOfTheDay;
    CheckDaily();
}

void ViewWorkoutsMenuButton::SetCompleted() {
    ShowCheckmark(true);
    DailyWorkoutManager::AddCompletedWorkout(_workout);
    CheckDaily();
}

void ViewWorkoutsMenuButton::ToggleCheckmark() {
    ShowCheckmark(!_checkMark->ActiveSelf());
}

// A choice is read as a check box from the start, its mark as its state. A button that opens a workout stays a
// button, and its mark, a workout done today, is read after its name.
void ViewWorkoutsMenuButton::ShowCheckmark(bool pShown) {
    _checkMark->SetActive(pShown);
    if (_isChoice)
        _workoutsButton->SetChecked(pShown);
    else
        _workoutsButton->SetSpokenDescription(pShown ? DONE_TODAY : "");
}

void ViewWorkoutsMenuButton::CheckDaily() {
    if (DailyWorkoutManager::HasCompletedWorkout(_workout))
        _isDailyWorkout = false;
    _workoutBanner->SetActive(_isDailyWorkout);
    _workoutsButton->SetSpokenName(Defines::GetWorkoutName(_workout) + (_isDailyWorkout ? " daily workout" : ""));
}

} // namespace Quillon::Kinetra
