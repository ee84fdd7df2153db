#include "data/sync/group_download.h"

#include "data/data_manager.h"
#include "data/sync/request_utils.h"
#include "engine/core/clock.h"
#include "frame/notifications.h"

#include <cmath>

namespace Quillon::Kinetra {
namespace {

/// How far back a child's first download of a group reaches.
constexpr int FIRST_DOWNLOAD_DAYS = 2;
constexpr float MAX_MINUTES = 24 * 60;
/// The end of the year 9999. The group's time never goes back, so a nonsensical one would stop downloads for good.
constexpr int64_t LATEST_TIMESTAMP = 253'402'300'799;

ChildActivityDataModel ToHistoryEntry(const ActivityResponseObject& pActivity) {
    const float seconds = std::clamp(pActivity.amount, 0.0f, MAX_MINUTES) * RequestUtils::SECONDS_PER_MINUTE;
    return {QDateTime::fromSecsSinceEpoch(pActivity.timestamp._seconds, Qt::UTC),
            static_cast<int>(std::lround(seconds)), RequestUtils::GetWorkoutFromRequestString(pActivity.id)};
}

} // namespace

void TakeGroupDownload(const GetGroupDataResponse& pGroup, const ParentDataModel& pParent) {
    std::vector<DataManager::AddActivityBody> additions;
    int64_t newest = 0;
    bool timeMoves = false;
    for (const ChildDataModel& child : pParent.ChildData) {
        if (std::ranges::count(child.Groups, pGroup.group_id) == 0)
            continue;
        const auto entry = child.GroupsUpdated.find(pGroup.group_id);
        const int64_t taken = entry != child.GroupsUpdated.end() ? entry->second : 0;
        const int64_t cutOff = taken != 0 ? taken : Time::UtcNow().addDays(-FIRST_DOWNLOAD_DAYS).toSecsSinceEpoch();
        for (const ActivityResponseObject& activity : pGroup.activities) {
            const int64_t time = activity.timestamp._seconds;
            if (time > LATEST_TIMESTAMP)
                continue;
            newest = std::max(newest, time);
            if (time > cutOff)
                additions.push_back({child.UserIndex, ToHistoryEntry(activity)});
        }
        timeMoves |= newest > taken;
    }
    if (!timeMoves)
        return;

    // Saved apart, a stop between the two would lose these activities or take them twice.
    DataManager::Instance().InOneSave([&] {
        for (const auto& addition : additions)
            SendNotification(Notifications::DATA_MANAGER_ADD_CHILD_ACTIVITY, addition);
        SendNotification(Notifications::DATA_MANAGER_SET_CHILD_ACCOUNT_LAST_UPDATED,
                         DataManager::UpdateGroupTimeBody{pGroup.group_id, newest});
    });
}

} // namespace Quillon::Kinetra
