#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/core/routine.h"
#include "workouts/coach_animation.h"

namespace Quillon::Kinetra {

/// Whoever shows the movement: the flip-book coach, or the player's own avatar.
class WorkoutDemonstrator final : public Component {
public:
    void Setup(bool pUseAvatar);
    /// Gets ready for a workout, and stands still until Start.
    void Load(Defines::Workouts pWorkout);
    void Start();
    void Stop();
    /// Only the avatar can.
    void Cheer();

private:
    Routine HoldPoses();

    Bound<CoachAnimation> _coachAnimation{this, "coach"};
    Bound<AvatarRenderer> _avatarRenderer{this, "avatar"};
    Bound<Accessible> _avatarLabel{this, "avatarFrame"};
    bool _useAvatar = false;
    Scope _posing;
    Defines::Workouts _workout{};
};

} // namespace Quillon::Kinetra
