#pragma once

#include "engine/ui/particles.h"
#include "workouts/player/overlay_animation_handler.h"
#include "workouts/player/workout_demonstrator.h"
#include "workouts/player/workout_score.h"

namespace Quillon::Kinetra {

/// Runs a single workout from its entrance to Stop: the timer, the stars and the coach's lines.
class WorkoutHandler final : public Component {
public:
    void Begin(Defines::Workouts pWorkout, bool pIsBonusWorkout, WorkoutDemonstrator& pDemonstrator);
    /// Ends the timer and all that was still to come.
    void Halt();
    const WorkoutScore& Score() const { return _score; }

    /// Stop was pressed.
    Event<> OnStopped;

private:
    void OnUpdate(float pDeltaTime) override;

    void AnimateIntro();
    void OnStartPressed();
    void OnStopPressed();
    void ShowStopButton();
    void StarEarned(int pIndex);
    void HandleCoachCallouts() const;
    TweenFactory RunTweens() const { return TweenFactory(_run); }

    Bound<Label> _workoutText{this, "workoutText"};
    Bound<SceneObject> _workoutBanner{this, "workoutBanner"};
    Bound<Label> _timerText{this, "timerText"};
    Bound<Button> _startButton{this, "startButton"};
    Bound<Button> _stopButton{this, "stopButton"};
    Bound<Accessible> _starsBG{this, "starsBG"};
    BoundList<SceneObject> _emptyStars{this, "emptyStar"};
    BoundList<SceneObject> _filledStars{this, "filledStar"};
    Bound<SceneObject> _sixStarBg{this, "sixStarBg"};
    Bound<ParticleEffect> _starsConfetti{this, "starsConfetti"};
    Bound<OverlayAnimationHandler> _overlay{this, "overlay"};

    Handle<WorkoutDemonstrator> _demonstrator;
    Scope _run;
    WorkoutScore _score;
    bool _timerRunning = false;
};

} // namespace Quillon::Kinetra
