#pragma once

#include "data/records.h"

namespace Quillon::Kinetra {

/// Brings every value that screens use as an index, a colour or a count into the range that they can show.
/// Says whether anything had to change.
bool MendProfile(UserData& pUser);

/// Leaves out the profiles that no screen can reach: those outside the slots, and those in a slot that an earlier
/// profile holds. Says how many there were.
size_t DropUnreachable(UserList& pUsers);

/// The stored profiles as screens get them: those that no screen can reach left out, the others mended.
void MendLoadedProfiles(UserList& pUsers);

} // namespace Quillon::Kinetra
