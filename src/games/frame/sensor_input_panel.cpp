/*
 * Shows the raw acceleration and its change in every frame, beside the last direction that the
 * tilt reader reported.
 */
#include "games/frame/sensor_input_panel.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

constexpr float INTERVAL = 0.1f;
constexpr float SIDEWAYS_THRESHOLD = 0.25f;
constexpr float UPRIGHT_THRESHOLD = 0.5f;

std::string ToText(Vec3 pVector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", pVector.x, pVector.y, pVector.z);
}

} // namespace

void SensorInputTest::OnStart() {
    using enum InputDirection;
    _input->OnInputPush.Add(*this, [this](const SensorInput::Report& pReport) {
        // An empty report leaves the old text standing. All entries share one label, so when the
        // device leans both ways the vertical one, which comes last, is what shows.
        for (const auto& [direction, data] : pReport)
            _textSensorInput->SetText(fmt::format("{} input: {:.2f}", EnumName(direction), data.calibratedInput));
    });
    _input->Initialize(
        INTERVAL,
        {{Right, SIDEWAYS_THRESHOLD}, {Left, SIDEWAYS_THRESHOLD}, {Up, UPRIGHT_THRESHOLD}, {Down, UPRIGHT_THRESHOLD}},
        false);
}

void SensorInputTest::OnUpdate(float) {
    const Vec3 reading = Input::Acceleration();
    _textInputAcceleration->SetText(ToText(reading));
    // The exchange stores this frame's reading and gives back the one before, so a move from 0.10
    // to 0.25 shows as 0.15.
    _textAcceleration->SetText(ToText(reading - std::exchange(_lastInput, reading)));
}

} // namespace Quillon::Kinetra
