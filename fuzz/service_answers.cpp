// The group-data service's answers: a group's download and a group's creation.
#include "data/record_json.h"
#include "data/store/store_format.h"
#include "data/sync/group_download.h"
#include "data/sync/request_utils.h"
#include "fuzz_check.h"

using namespace Quillon::Kinetra;

namespace {

const QDateTime NOW(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
constexpr int64_t TAKEN_BEFORE = 1'770'000'000;
constexpr int64_t LATEST = 253'402'300'799;
constexpr std::string_view OTHER_CODE = "K7PQ01";

/// Asks for the answer's own group, or for another one.
void CheckDownload(std::string_view pText, bool pAskedForAnother) {
    const std::optional<GetGroupDataResponse> group = ReadGetGroupDataResponse(pText);
    if (!group)
        return;

    // Slot 0 downloads the group for the first time, slot 1 has downloaded it before, slot 2 is in another group.
    const std::string code = pAskedForAnother ? std::string(OTHER_CODE) : group->group_id;
    ParentDataModel parent{.ChildData = {{.UserIndex = 0}, {.UserIndex = 1}, {.UserIndex = 2}}};
    for (const int slot : {0, 1, 2}) {
        const std::string linked = slot < 2 ? code : code + "-2";
        parent.ChildData[slot].Groups = {linked};
        parent.ChildData[slot].GroupsUpdated = {{linked, slot == 0 ? 0 : TAKEN_BEFORE}};
    }
    const GroupDownload download = PlanGroupDownload(code, *group, parent, NOW);
    FUZZ_CHECK(group->group_id == code || (download.additions.empty() && !download.changes));

    FUZZ_CHECK(download.newest >= 0 && download.newest <= LATEST);
    FUZZ_CHECK(!download.changes || download.newest > 0);
    UserData user;
    for (const auto& [slot, activity] : download.additions) {
        FUZZ_CHECK(slot == 0 || slot == 1);
        const int64_t cutOff = slot == 0 ? NOW.addDays(-2).toSecsSinceEpoch() : TAKEN_BEFORE;
        const QDateTime& time = activity.activityCompletedTime;
        FUZZ_CHECK(time.isValid() && time.toSecsSinceEpoch() > cutOff && time.toSecsSinceEpoch() <= download.newest);
        FUZZ_CHECK(activity.timeInSeconds >= 0 && activity.timeInSeconds <= 24 * 60 * 60);
        FUZZ_CHECK(activity.workout >= Defines::Workouts{} && activity.workout < Defines::Workouts::MAX);
        user.ActivityData.push_back(activity);
    }

    // The activities go into a history on the disk, and come back from it as they went in.
    StoreDocument store;
    store.Put(UserList{std::make_shared<UserData>(user)});
    const UserList stored = StoreDocument::Parse(store.Text()).Users();
    FUZZ_CHECK(stored.size() == 1 && stored[0]->ActivityData.size() == user.ActivityData.size());
    for (size_t i = 0; i < user.ActivityData.size(); ++i)
        FUZZ_CHECK(stored[0]->ActivityData[i].activityCompletedTime == user.ActivityData[i].activityCompletedTime);
}

void CheckCreation(std::string_view pText) {
    const std::optional<CreateGroupResponse> answer = ReadCreateGroupResponse(pText);
    if (!answer || !answer->Succeeded())
        return;
    // The new code becomes one segment of the group's addresses.
    const std::string& code = answer->group.group_id;
    const std::optional<std::string> url = RequestUtils::GetRequestURL(KinetraRequest::AddGroupActivity, {}, code);
    FUZZ_CHECK(url && url->starts_with("/group/") && url->ends_with("/activity"));
    const std::string segment = url->substr(7, url->size() - 7 - 9);
    FUZZ_CHECK(!segment.empty() && segment != "." && segment != ".." &&
               segment.find_first_of("/?#") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    if (pSize == 0)
        return 0;
    // The first byte chooses the answer, and for a download the group that was asked for.
    const std::string_view text = Fuzz::Text(pData + 1, pSize - 1);
    if (pData[0] % 2)
        CheckCreation(text);
    else
        CheckDownload(text, pData[0] & 2);
    return 0;
}
