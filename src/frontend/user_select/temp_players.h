#pragma once

#include "data/records.h"

namespace Quillon::Kinetra {

/// The six players of group play, in random order: everything is unlocked for them and nothing is saved.
UserList MakeTempPlayers(const TeamList& pTeams);

} // namespace Quillon::Kinetra
