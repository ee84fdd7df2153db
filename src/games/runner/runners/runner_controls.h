#pragma once

#include "games/frame/sensor_input.h"
#include "games/runner/runners/runner.h"

namespace Quillon::Kinetra {

/// The least sideways reading that steps a lane.
inline constexpr float FORCE_HORIZONTAL_THRESHOLD = 0.3525f;

/// Rock-to-lane steering: the step that a tilt report asks of a runner in this lane. A firm tilt steps its way, a
/// slight one holds the lane, and with pDriftsBack a level device steps back towards the middle.
InputDirection RockToLane(const SensorInput::Report& pInputs, Runner::Lane pLane, bool pDriftsBack);

} // namespace Quillon::Kinetra
