#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "shared/input/input_direction.h"

#include <map>

namespace Quillon::Kinetra {

struct SensorData {
    /// The change of the reading on this axis since the last timed report.
    float inputForce = 0;
    /// The reading on this axis; -1 or 1 for a key.
    float calibratedInput = 0;
};

/// Reads tilt, and if allowed the arrow keys, and reports it at a fixed interval.
class SensorInput final : public Component {
public:
    using Direction = InputDirection;
    /// The reading, in units of gravity, beyond which a direction is reported. One that is missing never is.
    using Thresholds = std::map<Direction, float>;
    /// At most one horizontal entry, then at most one vertical.
    using Report = std::vector<std::pair<Direction, SensorData>>;

    static constexpr float LOW_PASS_FILTER_FACTOR = 0.1f;

    /// Arms and calibrates the reader, and starts its schedule.
    void Initialize(float pInterval, Thresholds pThresholds, bool pAllowKeyInput);
    /// Takes the present pose as neutral.
    void Calibrate();

    /// The report may be empty, and is valid only during the call.
    Event<const Report&> OnInputPush;

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    bool ReportKey(KeyCode pExternal);
    void Push(Vec3 pReading);

    bool _initialized = false;
    bool _allowKeyInput = false;
    float _interval = 1;
    double _nextIntervalTime = 0;
    Vec3 _lastInput;
    Vec3 _lowPassAcceleration;
    Vec3 _inputForce;
    Quat _calibrationQuaternion;
    Thresholds _thresholds;
    Report _inputValues;
    KeyCode _previousExternal = KeyCode::None;
};

} // namespace Quillon::Kinetra
