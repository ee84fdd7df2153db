#pragma once

#include "data/records.h"

namespace Quillon::Kinetra {

/// Brings every value that screens use as an index, a colour or a count into the range that they can show.
/// Says whether anything had to change.
bool MendProfile(UserData& pUser);

} // namespace Quillon::Kinetra
