#pragma once

#include "engine/ui/widgets.h"
#include "games/frame/sensor_input.h"

namespace Quillon::Kinetra {

/// A developer's panel that shows the accelerometer's raw readings and what the tilt reader makes of them.
class SensorInputTest final : public Component {
    void OnStart() override;
    void OnUpdate(float pDeltaTime) override;

    Bound<SensorInput> _input{this, ""};
    Bound<Label> _textInputAcceleration{this, "inputAcceleration"};
    Bound<Label> _textSensorInput{this, "sensorInput"};
    Bound<Label> _textAcceleration{this, "acceleration"};
    Vec3 _lastInput;
};

} // namespace Quillon::Kinetra
