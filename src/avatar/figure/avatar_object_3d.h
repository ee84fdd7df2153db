#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "engine/world/stage.h"

namespace Quillon::Kinetra {

/// Dresses and poses an avatar to have its picture taken. It goes on the AvatarStudio part of a template, and is
/// ready as soon as it is bound.
class AvatarObject3D final : public Component {
public:
    void SetAppearance(const AvatarAppearance& pAppearance);
    // These three hold still.
    void SetPose(Defines::AvatarPose pPose);
    void SetCelebrationPose(Defines::AvatarAnimation pCelebration);
    void SetWorkoutPose(Defines::Workouts pWorkout, int pPoseIndex);
    void PlayAnimation(Defines::AvatarAnimation pAnimation);
    void PlayAnimations(std::vector<Defines::AvatarAnimation> pAnimations);

    /// The avatar as it will be at the end of this frame. Leave it as it is until the picture has come.
    void Capture(const Owner& pOwner, std::function<void(SnapshotPtr)> pOnCaptured);

private:
    void SetMoving(bool pMoving);

    Bound<Stage> _stage{this, ""};
    Bound<AvatarRenderer> _avatarRenderer{this, ""};
};

} // namespace Quillon::Kinetra
