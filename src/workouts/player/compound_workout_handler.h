#pragma once

#include "workouts/player/compound_plan.h"
#include "workouts/player/workout_demonstrator.h"

namespace Quillon::Kinetra {

/// Plays a compound run, break by break and segment by segment.
class CompoundWorkoutHandler final : public Component {
public:
    void Begin(const CompoundPlan& pPlan, WorkoutDemonstrator& pDemonstrator);
    /// The run will not complete after this.
    void Halt() { _run.Reset(); }

    Event<> OnComplete;

private:
    void OnUpdate(float pDeltaTime) override;

    Routine Play(std::vector<WorkoutInfo> pSegments);
    /// Waits on the running timer, which counts on through every animation, so that none lengthens the run.
    Wait UntilLeft(double pSeconds) const;
    void BeginBreak(Defines::Workouts pWorkout);
    void SetupWorkout(const std::string& pName);
    void ShowSegmentPanel(bool pShown);
    /// The figure's step up is for the screen on its side only.
    void OnOrientationChanged();
    void Complete();
    void ShowTimers();

    Bound<Label> _workoutText{this, "compoundWorkoutText"};
    Bound<SceneObject> _workoutPortion{this, "workoutPortion"};
    Bound<SceneObject> _countdownPortion{this, "countdownPortion"};
    Bound<Label> _timerText{this, "segmentTimerText"};
    Bound<Label> _countdownText{this, "countdownText"};
    Bound<Label> _overallText{this, "overallTimerText"};
    Property<float> _progress{this, "progress"};

    Handle<WorkoutDemonstrator> _demonstrator;
    Scope _run;
    Tween _rise;
    /// Seconds left of this break or segment, and of the whole run.
    double _runningTimer = 0;
    double _globalTimer = 0;
    /// The run's length without its opening break.
    int _globalTimerStartTime = 0;
    std::pair<int, int> _shownSeconds{-1, -1};
};

} // namespace Quillon::Kinetra
