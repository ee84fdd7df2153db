/*
 * Poses or animates one avatar for its picture by passing each request to an AvatarRenderer. The
 * still poses first switch the animator off and the animation calls switch it on, so the last call
 * decides whether the figure moves. SetAppearance has to come first, because the costume it builds
 * carries the animator.
 */
#include "avatar/figure/avatar_object_3d.h"

#include "data/defines.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

void AvatarObject3D::SetAppearance(const AvatarAppearance& pAppearance) {
    _avatarRenderer->SetAppearance(pAppearance);
    // Follows the renderer's SetAppearance because that replaces the animator; done earlier, it
    // would switch off only the old one.
    SetMoving(false);
}

void AvatarObject3D::SetPose(Defines::AvatarPose pPose) {
    SetMoving(false);
    const auto pose = std::ranges::find(Defines::AvatarPoses, pPose, &Defines::AvatarPoseData::pose);
    // An unknown pose logs a warning and keeps the present frame and face, with the animator
    // already off.
    if (pose == Defines::AvatarPoses.end())
        return RDebug::LogWarningFormat("Unabe to find pose '{0}'", EnumName(pPose));
    _avatarRenderer->SetPose(pose->time, pose->expression);
}

void AvatarObject3D::SetCelebrationPose(Defines::AvatarAnimation pCelebration) {
    SetMoving(false);
    const auto time = Defines::AvatarCelebrationPoses.find(pCelebration);
    if (time == Defines::AvatarCelebrationPoses.end())
        return RDebug::LogWarningFormat("Unabe to find pose '{0}'", EnumName(pCelebration));
    _avatarRenderer->SetCelebrationPose(EnumName(pCelebration), time->second,
                                        Defines::AvatarAnimationExpression.at(pCelebration));
}

void AvatarObject3D::SetWorkoutPose(Defines::Workouts pWorkout, int pPoseIndex) {
    SetMoving(false);
    const auto poses = Defines::GetWorkoutPoseData(pWorkout);
    // With three poses, indices 0 to 2 pass, while -1 and 3 only warn.
    if (pPoseIndex < 0 || pPoseIndex >= std::ssize(poses))
        return RDebug::LogWarningFormat("Couldn't set workout pose {0} of {1}: there is none", pPoseIndex,
                                        EnumName(pWorkout));
    _avatarRenderer->SetWorkoutPose(Defines::GetWorkoutAnimation(pWorkout), poses[pPoseIndex].time,
                                    poses[pPoseIndex].expression);
}

void AvatarObject3D::PlayAnimation(Defines::AvatarAnimation pAnimation) {
    SetMoving(true);
    _avatarRenderer->PlayAnimation(pAnimation, 0);
}

void AvatarObject3D::PlayAnimations(std::vector<Defines::AvatarAnimation> pAnimations) {
    SetMoving(true);
    // Null without a costume, and then the list is dropped. The controller is set up on each call
    // because SetAppearance destroys it with the costume.
    if (AvatarAnimationController* controller = _avatarRenderer->AnimationController()) {
        controller->SetAvatarCustom(*_avatarRenderer, false);
        controller->SetAnimationsToPlay(std::move(pAnimations), true);
    }
}

void AvatarObject3D::Capture(const Owner& pOwner, std::function<void(SnapshotPtr)> pOnCaptured) {
    _stage->Capture(pOwner, std::move(pOnCaptured));
}

// A stage draws only when something on it changes, so a still figure costs no frames.
void AvatarObject3D::SetMoving(bool pMoving) {
    if (Animator* animator = _avatarRenderer->GetAnimator())
        animator->SetEnabled(pMoving);
}

} // namespace Quillon::Kinetra
