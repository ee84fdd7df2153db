/*
 * Declares the panel that shows a score's points and stars; Show fills the bound labels and the
 * stars property, and the rest is animation.
 */
#pragma once

#include "engine/ui/particles.h"
#include "engine/ui/widgets.h"
#include "workouts/player/workout_score.h"

namespace Quillon::Kinetra {

/// What a single workout has earned.
class GreatJobPanel final : public Component {
public:
    void Show(const WorkoutScore& pScore);

    // Public because the owning view decides what a press does; the panel itself only pops it in.
    Bound<Button> okayButton{this, "okayButton"};

private:
    Bound<Label> _workoutText{this, "greatJobWorkoutText"};
    Bound<SceneObject> _normalPointsObject{this, "normalPointsObject"};
    Bound<Label> _regularPointsText{this, "regularPointsText"};
    Bound<SceneObject> _victoryLapBox{this, "victoryLapBox"};
    Bound<SceneObject> _victoryLapStar{this, "victoryLapStar"};
    Bound<Label> _victoryLapPointsText{this, "victoryLapPointsText"};
    Bound<ParticleEffect> _finishedConfetti{this, "finishedConfetti"};
    Property<int> _stars{this, "stars"};
};

} // namespace Quillon::Kinetra
