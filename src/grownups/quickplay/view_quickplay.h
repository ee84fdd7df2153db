#pragma once

#include "data/defines.h"
#include "frame/views/view.h"
#include "shared/workouts/view_quickplay_length_button.h"

namespace Quillon::Kinetra {

class ViewQuickplay;

class ViewQuickplayMediator final : public ViewMediatorOf<ViewQuickplay> {
public:
    explicit ViewQuickplayMediator(View& pView);
};

/// Sets up a group's session: first its length, then its workouts.
class ViewQuickplay final : public ViewOf<ViewQuickplayMediator> {
public:
    bool LengthSelected() const { return _workoutTimeSelected > 0; }
    /// No minutes is the way back to the choice of length, which keeps the workouts.
    void OnWorkoutTimeSelected(int pMinutes);

private:
    void OnEnterUse() override;
    void OnWorkoutToggled(Defines::Workouts pWorkout);
    void OnStartButtonPressed();

    Property<int> _minutes{this, "minutes"};
    BoundList<ViewQuickplayLengthButton> _quickplayButtons{this, "lengthButton"};
    /// In the order of Defines::Workouts.
    BoundList<Button> _workoutToggles{this, "workoutToggle"};
    BoundList<Image> _workoutImages{this, "workoutImage"};
    Bound<Button> _startButton{this, "startButton"};

    int _workoutTimeSelected = 0; ///< Seconds.
    /// A workout that is switched on again goes last.
    std::vector<Defines::Workouts> _toggledWorkoutList;
};

} // namespace Quillon::Kinetra
