#pragma once

#include "data/user_proxy.h"

namespace Quillon::Kinetra {

inline constexpr int NO_COSTUME = -1;

/// Unlocks a random costume that the player lacks, marks it as new and returns its id, or NO_COSTUME. Does not save.
int UnlockRandomCostume(UserProxy& pUser);

} // namespace Quillon::Kinetra
