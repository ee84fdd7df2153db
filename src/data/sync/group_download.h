#pragma once

#include "data/sync/wire.h"

namespace Quillon::Kinetra {

/// Gives each child who is linked to the group those of its activities that the child does not have yet.
void TakeGroupDownload(const GetGroupDataResponse& pGroup, const ParentDataModel& pParent);

} // namespace Quillon::Kinetra
