#pragma once

#include "data/sync/wire.h"

namespace Quillon::Kinetra {

/// What a group's download gives the children who are linked to the group.
struct GroupDownload {
    struct Addition {
        int userIndex = 0;
        ChildActivityDataModel activity;
    };

    /// The activities that each child does not have yet, for that child's history.
    std::vector<Addition> additions;
    /// The newest activity's time, which becomes the group's time of every linked child.
    int64_t newest = 0;
    /// False when the download changes nothing: no child would take the newest time.
    bool changes = false;
};

/// An answer that names another group than the one asked for changes nothing.
GroupDownload PlanGroupDownload(std::string_view pCode, const GetGroupDataResponse& pGroup,
                                const ParentDataModel& pParent, const QDateTime& pNow);

} // namespace Quillon::Kinetra
