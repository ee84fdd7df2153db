#pragma once

#include "frame/views/view.h"
#include "shared/component_user_selection.h"
#include "shared/workouts/view_quickplay_length_button.h"
#include "shared/workouts/workout_selection.h"

namespace Quillon::Kinetra {

class ViewParentActivityPlan;

class ViewParentActivityPlanMediator final : public ViewMediatorOf<ViewParentActivityPlan> {
public:
    explicit ViewParentActivityPlanMediator(View& pView);
};

/// A parent builds a plan in three steps: for whom, how long, which workouts. The token's Body is the profile that
/// the dashboard had selected, and goes back to it.
class ViewParentActivityPlan final : public ViewOf<ViewParentActivityPlanMediator> {
public:
    /// To the step before, keeping every choice.
    void GoBack();

private:
    enum class Step { Children, Length, Workouts };

    void OnEnterUse() override;
    void FillSlots();
    void ShowStep(Step pStep);
    void ToggleChild(int pIndex);
    bool IsChosen(int pIndex) const { return std::ranges::count(_selectedUsersIndex, pIndex) > 0; }
    void Continue();
    void SaveActivityPlan();
    void GoToDashboard() const;
    void Remind(std::string_view pText);

    Bound<Label> _headerText{this, "headerText"};
    Bound<Label> _reminderText{this, "reminderText"};
    Bound<Button> _continueButton{this, "continueButton"};
    Bound<SceneObject> _userSelectGroup{this, "userSelectGroup"};
    Bound<SceneObject> _planLengthSelectGroup{this, "planLengthSelectGroup"};
    Bound<WorkoutSelection> _workoutSelection{this, "workoutSelection"};
    BoundList<ComponentUserSelection> _userSelections{this, "userSlot"};
    BoundList<ComponentUserSelection> _userSelectionsInCorner{this, "cornerSlot"};
    BoundList<ViewQuickplayLengthButton> _lengthButtons{this, "lengthButton"};

    UserList _children;
    std::vector<int> _selectedUsersIndex;
    Defines::CompoundWorkout _plan;
    Step _currentStep = Step::Children;
};

} // namespace Quillon::Kinetra
