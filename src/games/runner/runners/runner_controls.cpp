/*
 * Turns a tilt report and the current lane into one step or None.
 */
#include "games/runner/runners/runner_controls.h"

namespace Quillon::Kinetra {

InputDirection RockToLane(const SensorInput::Report& pInputs, Runner::Lane pLane, bool pDriftsBack) {
    using enum InputDirection;
    // The first Left or Right entry settles it: 0.36 steps, 0.35 gives None and no drift back.
    for (const auto& [direction, data] : pInputs)
        if (direction == Left || direction == Right)
            return std::abs(data.calibratedInput) >= FORCE_HORIZONTAL_THRESHOLD ? direction : None;
    if (!pDriftsBack || pLane == Runner::Lane::Center)
        return None;
    return pLane == Runner::Lane::Left ? Right : Left;
}

} // namespace Quillon::Kinetra
