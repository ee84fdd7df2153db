#pragma once

#include "workouts/coach_animation.h"

namespace Quillon::Kinetra {

/// One exercise of the assessment: its instruction pages, then the coach and a five-minute countdown.
class AssessmentExercise final : public Component {
public:
    static constexpr double MAX_TIMER = 300;

    void ShowInstructions(Defines::FitnessAssessmentType pExercise);

    /// With the whole seconds that it took.
    Event<int> OnFinished;

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    /// Said with the page, ahead of it: the exercise's title, as the instructions open.
    void ShowPage(int pIndex, std::string_view pLead = {});
    void Start();
    void Finish();
    /// At each whole minute, and each second of the last ten.
    void SayTimeLeft(int pSeconds);

    static constexpr int LAST_SECONDS_SPOKEN = 10;

    Bound<SceneObject> _workoutInstructionGroup{this, "instructionGroup"};
    Bound<SceneObject> _workoutGroup{this, "timerGroup"};
    Bound<CoachAnimation> _coachAnimation{this, "coach"};
    Bound<Label> _pageText{this, "pageText"};
    Bound<Label> _workoutTimer{this, "workoutTimer"};
    Bound<Button> _pageUpButton{this, "pageUpButton"};
    Bound<Button> _pageDownButton{this, "pageDownButton"};
    Bound<Button> _startButton{this, "startButton"};
    Bound<Button> _finishWorkoutButton{this, "finishButton"};

    // The template holds each exercise's pages and frames, and offers those of the one that is set here.
    Property<int> _exercise{this, "exercise"};
    Property<std::string> _title{this, "title"};
    Property<std::vector<std::string>> _pages{this, "pages"};
    Property<std::vector<std::string>> _frames{this, "frames"};
    Property<int> _instructionIndex{this, "page"};

    double _currentTimer = 0;
    bool _isTimerRunning = false;
};

} // namespace Quillon::Kinetra
