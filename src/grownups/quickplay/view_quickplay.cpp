/*
 * Lets a group choose a length and a set of workouts, then starts them as one compound workout.
 * The chosen length doubles as the state of the screen: zero means it is still being chosen, and
 * the Back button uses this to decide where to go. The list of workouts keeps the order in which
 * they were switched on, and that order is passed to the workout view.
 */
#include "grownups/quickplay/view_quickplay.h"

#include "shared/workouts/workout_catalog.h"
#include "shared/workouts/workout_tokens.h"

namespace Quillon::Kinetra {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
// MAX serves as the count, so the workouts must be numbered from 0 without gaps for the loops here
// to be right.
constexpr int WORKOUT_COUNT = static_cast<int>(Defines::Workouts::MAX);

} // namespace

ViewQuickplayMediator::ViewQuickplayMediator(View& pView) : ViewMediatorOf(pView) {
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettings); });
    OnHUDButton(HUDButton::Back, [this] {
        // With a length chosen, Back clears it and stays on this view; with none, it goes home.
        GetView().LengthSelected() ? GetView().OnWorkoutTimeSelected(0) : RequestLoadView(ViewName::ViewHome);
    });
}

void ViewQuickplay::OnEnterUse() {
    for (const auto& button : _quickplayButtons) {
        button->Setup();
        button->onButtonPressed.Add(Use(), [this](int pMinutes) { OnWorkoutTimeSelected(pMinutes); });
    }
    // OnWorkoutToggled flips a workout, so the loop switches each one on only if the list starts
    // empty. Entries left from an earlier visit would be switched off instead.
    _toggledWorkoutList.clear();
    for (int index = 0; index < WORKOUT_COUNT; ++index) {
        const auto workout = static_cast<Defines::Workouts>(index);
        const std::string name = Defines::GetWorkoutName(workout);
        const Handle<Button>& toggle = _workoutToggles.at(index);
        _workoutImages.at(index)->SetSprite(WorkoutPicture(workout));
        toggle->SetText(name);
        toggle->SetSpokenName("Workout type " + name);
        Wire(toggle, name, [this, workout] { OnWorkoutToggled(workout); });
        OnWorkoutToggled(workout);
    }
    Wire(_startButton, "Start", [this] { OnStartButtonPressed(); });
    OnWorkoutTimeSelected(0);
}

void ViewQuickplay::OnWorkoutTimeSelected(int pMinutes) {
    // Kept in seconds while the property holds minutes: 5 becomes 300 here and stays 5 there.
    _workoutTimeSelected = pMinutes * SECONDS_PER_MINUTE;
    _minutes = pMinutes;
}

void ViewQuickplay::OnWorkoutToggled(Defines::Workouts pWorkout) {
    // The erase count tells whether the workout was on. From A, B, C, pressing A leaves B, C;
    // pressing it again gives B, C, A.
    const bool wasOn = std::erase(_toggledWorkoutList, pWorkout) > 0;
    if (!wasOn)
        _toggledWorkoutList.push_back(pWorkout);
    _workoutToggles.at(static_cast<size_t>(pWorkout))->SetChecked(!wasOn);
    // Start is disabled while the list is empty, so a session has at least one workout.
    _startButton->SetInteractable(!_toggledWorkoutList.empty());
}

void ViewQuickplay::OnStartButtonPressed() {
    // The length is reported in seconds, and each workout is added below as on or off, not just
    // the chosen ones.
    AnalyticsToken event(Analytics::GROUP_PLAY_START_WORKOUT, {{"workoutLength", _workoutTimeSelected}});
    for (int index = 0; index < WORKOUT_COUNT; ++index)
        event.AddParameter(
            {Defines::GetWorkoutName(static_cast<Defines::Workouts>(index)), _workoutToggles[index]->IsChecked()});

    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->compoundWorkout = {_toggledWorkoutList, _workoutTimeSelected};
    token->useAvatar = true;
    token->isCompoundWorkout = true;
    Mediator::RequestLoadView(token);
    Mediator::TrackEvent(std::move(event));
}

} // namespace Quillon::Kinetra
