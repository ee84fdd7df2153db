/*
 * Smooths the accelerometer's reading in each frame, turns it to the calibrated pose and reports
 * at an interval which directions pass their thresholds. An arrow key, where allowed, is reported
 * at once in place of tilt and leaves the schedule as it was. Until Initialize has run, nothing is
 * reported.
 */
#include "games/frame/sensor_input.h"

#include "engine/core/clock.h"
#include "frame/widgets/accessibility.h"
#include "services/input/external_input_controller.h"

namespace Quillon::Kinetra {

namespace {

constexpr Vec3 FACE_UP{0, 0, -1};

// A key reads as a full 1 on its axis, so it passes any threshold below 1.
constexpr std::pair<KeyCode, Vec3> KEY_READINGS[] = {
    {KeyCode::LeftArrow, {-1, 0, 0}},
    {KeyCode::RightArrow, {1, 0, 0}},
    {KeyCode::UpArrow, {0, -1, 0}},
    {KeyCode::DownArrow, {0, 1, 0}},
};

struct Lean {
    InputDirection direction;
    int axis;
    float sign;
};
constexpr Lean LEANS[] = {
    {InputDirection::Right, 0, 1},
    {InputDirection::Left, 0, -1},
    {InputDirection::Down, 1, 1},
    {InputDirection::Up, 1, -1},
};

} // namespace

void SensorInput::OnCreated() {
    ExternalInputController::OnExternalInputDidReceiveKey().Add(*this,
                                                                [this](KeyCode pKey) { _previousExternal = pKey; });
}

void SensorInput::Initialize(float pInterval, Thresholds pThresholds, bool pAllowKeyInput) {
    _interval = pInterval;
    _thresholds = std::move(pThresholds);
    _allowKeyInput = pAllowKeyInput;
    _nextIntervalTime = Time::SinceStart();
    _initialized = true;
    Calibrate();
}

void SensorInput::Calibrate() {
    _lowPassAcceleration = Input::Acceleration();
    // Undoes the turn from face up to the present pose. A device held still in that pose then
    // reads 0 on x and y, however it was tilted.
    _calibrationQuaternion = Quat::FromTo(FACE_UP, _lowPassAcceleration).Inverse();
}

void SensorInput::OnUpdate(float) {
    // Taken before the checks below, so that a key pressed while it cannot be used is dropped and
    // not acted on later.
    const KeyCode external = std::exchange(_previousExternal, KeyCode::None);
    if (!_initialized)
        return;

    // Each frame closes a tenth of the gap: after a jump from 0 to 1 the value is 0.1, then 0.19.
    _lowPassAcceleration = Lerp(_lowPassAcceleration, Input::Acceleration(), LOW_PASS_FILTER_FACTOR);
    const Vec3 reading = _calibrationQuaternion * _lowPassAcceleration;
    _inputForce = reading - _lastInput;
    if ((_allowKeyInput && ReportKey(external)) || Time::SinceStart() <= _nextIntervalTime)
        return;

    _lastInput = reading;
    // Reports that slow frames have missed are not made up for later.
    _nextIntervalTime = std::max(_nextIntervalTime + _interval, Time::SinceStart());
    Push(reading);
}

bool SensorInput::ReportKey(KeyCode pExternal) {
    // The first match in the table wins, so with left and right together only left is reported.
    for (const auto& [key, reading] : KEY_READINGS)
        if (key == pExternal || Input::KeyDown(key)) {
            AccessibilityHighlightControl::SetUsingKeyboard();
            Push(reading);
            return true;
        }
    return false;
}

// The sign turns each lean positive for the comparison only. With a threshold of 0.25 for Left, a
// reading of -0.4 on x gives 0.4 and passes, but is reported as -0.4.
void SensorInput::Push(Vec3 pReading) {
    _inputValues.clear();
    for (const auto& [direction, axis, sign] : LEANS)
        if (const auto threshold = _thresholds.find(direction);
            threshold != _thresholds.end() && pReading[axis] * sign > threshold->second)
            _inputValues.push_back({direction, {_inputForce[axis], pReading[axis]}});
    OnInputPush(_inputValues);
}

} // namespace Quillon::Kinetra
