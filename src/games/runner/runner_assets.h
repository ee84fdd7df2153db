/*
 * Names the bundle from which the runner's code loads its assets.
 */
#pragma once

#include "games/frame/game_assets.h"

namespace Quillon::Kinetra {

inline constexpr GameAssets RUNNER_ASSETS{BundleType::Tag};

} // namespace Quillon::Kinetra
