/*
 * Plays a looping series of pictures. Load and SetFrames go back to the first one, and OnUpdate
 * moves on while _running is set; loading new frames does not change _running.
 */
#include "workouts/coach_animation.h"

#include "data/defines.h"
#include "frame/assets/asset_manager.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

void CoachAnimation::Load(Defines::Workouts pWorkout) {
    std::vector<Sprite> frames;
    for (int n = 1; n <= Defines::CoachWorkoutsFrameCount.at(pWorkout); ++n)
        frames.push_back(
            AssetManager::Instance().GetSprite(fmt::format("{}_{}", EnumName(pWorkout), n), BundleType::Workouts));
    SetFrames(std::move(frames));
    _label->SetSpokenName(Defines::WorkoutsScreenReaderCallouts.at(pWorkout));
}

void CoachAnimation::SetFrames(std::vector<Sprite> pFrames) {
    _coachSprites = std::move(pFrames);
    _currentFrame = 0;
    _timer = 0;
    // Needs at least one picture, since at(0) throws on an empty list.
    _coach->SetSprite(_coachSprites.at(0));
}

void CoachAnimation::OnUpdate(float pDeltaTime) {
    if (!_running || _coachSprites.empty())
        return;
    _timer += pDeltaTime;
    if (_timer < COACH_ANIM_TIME)
        return;
    // The surplus is dropped: with updates of 0.3 s the picture changes at 1.2 s, and the next
    // change is another 1.2 s away.
    _timer = 0;
    _currentFrame = (_currentFrame + 1) % _coachSprites.size();
    _coach->SetSprite(_coachSprites[_currentFrame]);
}

} // namespace Quillon::Kinetra
