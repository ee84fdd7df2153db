#pragma once

#include "engine/core/named_enum.h"

namespace Quillon::Kinetra {

/// The key of a mini-game, and of a player's levels and high score in it.
QUILLON_ENUM(GameID, Tag, RedLightGreenLight, Catch);

} // namespace Quillon::Kinetra
