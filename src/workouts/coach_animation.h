#pragma once

#include "data/define_keys.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// The coach as a flip-book that shows a movement, one picture a second.
class CoachAnimation final : public Component {
public:
    static constexpr float COACH_ANIM_TIME = 1;

    /// Takes the workout's frames from the Workouts bundle, and its how-to for the screen reader.
    void Load(Defines::Workouts pWorkout);
    void SetFrames(std::vector<Sprite> pFrames);

    void StartAnimation() { _running = true; }
    /// The frame that is showing stays.
    void StopAnimation() { _running = false; }

private:
    void OnUpdate(float pDeltaTime) override;

    Bound<Image> _coach{this, "coachImage"};
    Bound<Accessible> _label{this, ""};

    std::vector<Sprite> _coachSprites;
    size_t _currentFrame = 0;
    float _timer = 0;
    bool _running = false;
};

} // namespace Quillon::Kinetra
