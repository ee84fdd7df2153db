#pragma once

#include "engine/core/named_enum.h"

namespace Quillon::Kinetra {

/// The way of a tilt or a swipe.
QUILLON_ENUM(InputDirection, Right, Left, Up, Down, None);

} // namespace Quillon::Kinetra
