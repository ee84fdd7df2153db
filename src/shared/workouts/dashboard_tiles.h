#pragma once

#include "data/records.h"
#include "engine/scene/scene.h"
#include "frame/widgets/paged_tile_selector.h"

namespace Quillon::Kinetra {

/// A card that the screen reader reads as one line. It takes whatever size it is given.
class DashboardTile : public Component, public IAccessibleTile {
public:
    void SetAccessibilityOrder(int pOrder) override { _accessibleLabel->SetReadingOrder(pOrder); }

protected:
    Bound<Accessible> _accessibleLabel{this, ""};
};

/// One workout of a plan. Its picture needs the Workouts bundle.
class WorkoutTile final : public DashboardTile {
public:
    static WorkoutTile& Create(const ObjectRef& pParent) {
        return Templates::Instantiate<WorkoutTile>("UI/Parts/WorkoutTile", pParent);
    }
    void SetupTile(Defines::Workouts pWorkout, bool pComplete);
    Defines::Workouts Workout() const { return static_cast<Defines::Workouts>(_workout.Get()); }

private:
    Bound<Image> _workoutImage{this, "workoutImage"};
    Bound<SceneObject> _checkMark{this, "checkMark"};
    Property<std::string> _title{this, "text"};
    Property<int> _workout{this, "workout"};
};

/// One entry of a child's activity history.
class ChildActivityTile final : public DashboardTile {
public:
    static ChildActivityTile& Create(const ObjectRef& pParent) {
        return Templates::Instantiate<ChildActivityTile>("UI/Parts/ChildActivityTile", pParent);
    }
    void SetupTile(const ChildActivityDataModel& pData);

private:
    Bound<Label> _lengthText{this, "lengthText"};
    Bound<Label> _workoutText{this, "workoutText"};
    Bound<Label> _dateText{this, "dateText"};
};

/// The date of one stored assessment.
class FitnessAssessmentTile final : public DashboardTile {
public:
    static FitnessAssessmentTile& Create(const ObjectRef& pParent) {
        return Templates::Instantiate<FitnessAssessmentTile>("UI/Parts/FitnessAssessmentTile", pParent);
    }
    void SetupTile(const FitnessAssessmentDataModel& pData);

private:
    Bound<Label> _monthText{this, "monthText"};
    Bound<Label> _dateText{this, "dateText"};
    Bound<Label> _yearText{this, "yearText"};
};

} // namespace Quillon::Kinetra
