#include "data/sync/group_download.h"

#include "data/sync/request_utils.h"

#include <cmath>

namespace Quillon::Kinetra {
namespace {

/// How far back a child's first download of a group reaches.
constexpr int FIRST_DOWNLOAD_DAYS = 2;
constexpr float MAX_MINUTES = 24 * 60;
/// The end of the year 9999. The group's time never goes back, so a nonsensical one would stop downloads for good.
constexpr int64_t LATEST_TIMESTAMP = 253'402'300'799;

/// Minutes come as floats, in which 0.35 is a little less than 0.35.
constexpr double FLOAT_ERROR = 1e-6;

/// Whole seconds, cut toward zero: 0.99 minutes are 59 s.
int ToSeconds(float pMinutes) {
    const double seconds = std::clamp<double>(pMinutes, 0, MAX_MINUTES) * RequestUtils::SECONDS_PER_MINUTE;
    return static_cast<int>(std::trunc(seconds * (1 + FLOAT_ERROR)));
}

ChildActivityDataModel ToHistoryEntry(const ActivityResponseObject& pActivity) {
    return {QDateTime::fromSecsSinceEpoch(pActivity.timestamp._seconds, Qt::UTC), ToSeconds(pActivity.amount),
            RequestUtils::GetWorkoutFromRequestString(pActivity.id)};
}

} // namespace

GroupDownload PlanGroupDownload(std::string_view pCode, const GetGroupDataResponse& pGroup,
                                const ParentDataModel& pParent, const QDateTime& pNow) {
    GroupDownload download;
    if (pGroup.group_id != pCode)
        return download;
    for (const ChildDataModel& child : pParent.ChildData) {
        if (std::ranges::count(child.Groups, pGroup.group_id) == 0)
            continue;
        const auto entry = child.GroupsUpdated.find(pGroup.group_id);
        const int64_t taken = entry != child.GroupsUpdated.end() ? entry->second : 0;
        const int64_t cutOff = taken != 0 ? taken : pNow.addDays(-FIRST_DOWNLOAD_DAYS).toSecsSinceEpoch();
        for (const ActivityResponseObject& activity : pGroup.activities) {
            const int64_t time = activity.timestamp._seconds;
            if (time > LATEST_TIMESTAMP)
                continue;
            download.newest = std::max(download.newest, time);
            if (time > cutOff)
                download.additions.push_back({child.UserIndex, ToHistoryEntry(activity)});
        }
        download.changes |= download.newest > taken;
    }
    return download;
}

} // namespace Quillon::Kinetra
