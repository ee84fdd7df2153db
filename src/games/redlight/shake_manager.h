#pragma once

#include "games/frame/sensor_input.h"
#include "shared/input/swipe_input.h"

namespace Quillon::Kinetra {

/// Turns the tilt reports into a shake intensity. With the screen reader or a keyboard, a swipe, tap or Space press
/// counts as a shake of random strength.
class ShakeManager final : public Component {
public:
    static constexpr float SHAKE_POINT = 1;

    void Init(SensorInput& pSensorInput, SwipeInput& pSwipeInput);
    void SetInputEnabled(bool pIsEnabled);
    /// Holds its value until the next report.
    float ShakeIntensity() const { return _inputValue; }
    /// Whether a press stands in for a shake: where nothing can be shaken, or the screen reader or keys are in use.
    static bool PressesShake();
    /// A press of the screen's dance button, which counts as a swipe does.
    void Press() { HandleSwipe(); }

    float InputThreshold = 0;

private:
    void HandleInput(const SensorInput::Report& pReport);
    void HandleSwipe();

    Handle<SensorInput> _sensorInput;
    Handle<SwipeInput> _swipeInput;
    float _inputValue = 0;
    bool _shakePressed = false;
};

} // namespace Quillon::Kinetra
