#pragma once

namespace Quillon::Kinetra {

/// The front end's screens that pay or show rewards, with the coach's and the age gate.
void RegisterRewards();

} // namespace Quillon::Kinetra
