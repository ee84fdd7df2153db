/*
 * Shows an exercise through either the coach's animation or the player's avatar behind one set of
 * calls. Setup chooses the figure and must come first, Load names the workout, and Start and Stop
 * move the figure and bring it to rest.
 */
#include "workouts/player/workout_demonstrator.h"

#include "data/user_proxy.h"
#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {
namespace {

constexpr float POSE_SECONDS = 1;

} // namespace

void WorkoutDemonstrator::Setup(bool pUseAvatar) {
    _useAvatar = pUseAvatar;
    _coachAnimation->SetActive(!pUseAvatar);
    _avatarLabel->SetActive(pUseAvatar);
    if (!pUseAvatar)
        return;
    _avatarRenderer->SetAppearance(Mediator::GetUserProxy()->GetUserAppearance());
    if (AvatarAnimationController* controller = _avatarRenderer->AnimationController())
        controller->SetAvatarCustom(*_avatarRenderer, false);
}

void WorkoutDemonstrator::Load(Defines::Workouts pWorkout) {
    _workout = pWorkout;
    if (_useAvatar)
        _avatarLabel->SetSpokenName(Defines::WorkoutsScreenReaderCallouts.at(pWorkout));
    else
        _coachAnimation->Load(pWorkout);
}

void WorkoutDemonstrator::Start() {
    // Drops an earlier pose loop, so that a second Start doesn't leave two of them driving the
    // avatar.
    _posing.Reset();
    if (_useAvatar)
        StartRoutine(_posing, HoldPoses());
    else
        _coachAnimation->StartAnimation();
}

void WorkoutDemonstrator::Stop() {
    _posing.Reset();
    _coachAnimation->StopAnimation();
    if (_useAvatar)
        _avatarRenderer->SetIdle();
}

void WorkoutDemonstrator::Cheer() {
    if (AvatarAnimationController* controller = _avatarRenderer->AnimationController())
        controller->ForceAnimation(Defines::AvatarAnimation::Cheer, true);
}

Routine WorkoutDemonstrator::HoldPoses() {
    const auto poses = Defines::GetWorkoutPoseData(_workout);
    // The loop has no end of its own and runs until _posing is reset. The index wraps, so three
    // poses go 0, 1, 2, 0, each held for a second.
    for (size_t key = 0;; key = (key + 1) % poses.size()) {
        _avatarRenderer->SetWorkoutPose(Defines::GetWorkoutAnimation(_workout), poses[key].time, 0);
        co_await Wait::Seconds(POSE_SECONDS);
    }
}

} // namespace Quillon::Kinetra
