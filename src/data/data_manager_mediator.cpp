/*
 * Translates notifications into calls on the DataManager. Reads load a value and send it back
 * under a reply name. Changes go through the small helpers at the end, which find one user, child
 * or group, or visit all of them, inside the manager's change functions; a target that is not
 * found is passed over in silence. Requests that add history, group activities, sessions or group
 * deletions then send REMOTE_DATA_MANAGER_SEND_DATA, after the manager has finished its save. The
 * removal and clearing requests take entries out of those outboxes again.
 */
#include "data/data_manager_mediator.h"

#include "data/store/edits.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "frame/notifications.h"

namespace Quillon::Kinetra {
namespace {

using namespace Notifications;
using Removal = DataManager::RemoveCachedDataBody;

// Takes out one match at most, and leaves the list alone when there is none. The projection names
// the field to compare; by default the entry itself is compared, as for plain group codes.
template <class T, class Projection = std::identity>
void RemoveFirst(std::vector<T>& pList, const std::string& pValue, Projection pProjection = {}) {
    if (const auto found = std::ranges::find(pList, pValue, pProjection); found != pList.end())
        pList.erase(found);
}

// Adds one record for each activity at the end, so what already waits in the outbox keeps its
// place.
void AppendOutboxRecords(std::vector<CachedActivityData>& pOutbox, const DataManager::AddGroupSessionBody& pBody) {
    std::ranges::transform(pBody.activities, std::back_inserter(pOutbox), Edits::MakeOutboxRecord);
}

bool IsLinked(const ChildDataModel& pChild, const std::string& pCode) {
    return std::ranges::count(pChild.Groups, pCode) > 0;
}

void StampReminder(ChildDataModel& pChild) {
    pChild.NotificationLastShown = Time::Now();
}

} // namespace

DataManagerMediator::DataManagerMediator(DataManager& pManager)
    : Mediator("DataManagerMediator", pManager), _manager(pManager) {
    // All listeners are set up during construction, so the mediator answers requests as soon as it
    // exists.
    AnswerReads();
    AnswerProfileRequests();
    AnswerChildRequests();
    AnswerGroupRequests();
}

// The reply name is kept as a view, so it must outlive the listener, as the notification constants
// do. The loader runs anew for each request, so an answer reflects the store at that moment.
void DataManagerMediator::AnswerRead(std::string_view pName, std::string_view pReply, std::function<Body()> pLoad) {
    Listen(pName, [pReply, pLoad = std::move(pLoad)](const Body& pBody) {
        const Body value = pLoad();
        // The callback is optional. One load serves both ways of answering, and the callback gets
        // the value before the notification goes out.
        if (const auto* callback = pBody.As<OnDataReceivedCallback>())
            (*callback)(value);
        SendNotification(pReply, value);
    });
}

void DataManagerMediator::AnswerReads() {
    AnswerRead(DATA_MANAGER_GET_ALL_TEAMS, DATA_MANAGER_ALL_TEAMS_RETRIEVED,
               [this] { return _manager.GetCachedTeams(); });
    AnswerRead(DATA_MANAGER_GET_USER_DATA, DATA_MANAGER_USER_DATA_RETRIEVED, [this] { return _manager.LoadUsers(); });
    AnswerRead(DATA_MANAGER_GET_PARENT_DATA, DATA_MANAGER_PARENT_DATA_RETRIEVED,
               [this] { return _manager.LoadParentData(); });
    AnswerRead(DATA_MANAGER_GET_TEACHER_DATA, DATA_MANAGER_TEACHER_DATA_RETRIEVED,
               [this] { return _manager.LoadTeacherData(); });
    AnswerRead(DATA_MANAGER_GET_EXPORT_DATA, DATA_MANAGER_EXPORT_DATA_RETRIEVED,
               [this] { return _manager.GetExportData(); });
}

void DataManagerMediator::AnswerProfileRequests() {
    Listen<UserDataPtr>(DATA_MANAGER_SET_USER_DATA, [this](const auto& pUser) { _manager.SetUserData(pUser); });
    Listen(DATA_MANAGER_DELETE_ALL_USER_DATA, [this] { _manager.DeleteAllUserData(); });
    // The reply is sent only when the import was saved; a refused text gets no answer from here.
    Listen<std::string>(DATA_MANAGER_SET_IMPORT_DATA, [this](const auto& pText) {
        if (_manager.SetImportData(pText))
            SendNotification(DATA_MANAGER_IMPORT_DATA_RETRIEVED);
    });

    Listen<DataManager::AddActivityBody>(DATA_MANAGER_ADD_CHILD_ACTIVITY, [this](const auto& pBody) {
        AddHistory(pBody.userIndex, pBody.activity, [&](ChildDataModel& pChild) {
            pChild.CachedActivities.push_back(Edits::MakeOutboxRecord(pBody.activity));
        });
    });
    Listen<DataManager::AddFitnessAssessmentBody>(DATA_MANAGER_ADD_FITNESS_ASSESSMENT, [this](const auto& pBody) {
        // An assessment also stamps the reminder, in the same save, so taking one counts like
        // having been shown the reminder.
        AddHistory(pBody.userIndex, pBody.assessment, [&](ChildDataModel& pChild) {
            Edits::AddToOutbox(pChild, pBody.assessment);
            StampReminder(pChild);
        });
    });

    // All the listed players are changed in one save. Indices without a profile are skipped.
    Listen<DataManager::UpdateActivityPlanBody>(DATA_MANAGER_UPDATE_ACTIVITY_PLAN, [this](const auto& pBody) {
        _manager.ChangeUsers([&](UserList& pUsers) {
            for (const int index : pBody.userIndices) {
                if (const UserDataPtr user = Edits::FindUser(pUsers, index)) {
                    user->ActivityPlan = pBody.workout;
                    // The new plan has not been done yet, so the completion time of the old one
                    // must not carry over.
                    user->ActivityPlanLastCompleted.reset();
                }
            }
        });
    });
    Listen<UserDataPtr>(DATA_MANAGER_SET_ACTIVITY_PLAN_COMPLETE, [this](const auto& pPlayer) {
        // Only the index is taken from the player passed in. The time is written to the stored
        // profile, so other unsaved values of that player are not saved along with it.
        if (pPlayer && !pPlayer->IsTempUser)
            ChangeUser(pPlayer->Index, [](UserData& pUser) { pUser.ActivityPlanLastCompleted = Time::Now(); });
    });
    Listen<DataManager::UpdateUserNicknameBody>(DATA_MANAGER_UPDATE_USER_NICKNAME, [this](const auto& pBody) {
        // The name stands in two keys, the profile and the child's record. One save around both
        // changes keeps them from differing when the write fails.
        _manager.InOneSave([&] {
            ChangeUser(pBody.userIndex, [&](UserData& pUser) { pUser.Nickname = pBody.nickname; });
            ChangeChild(pBody.userIndex, [&](ChildDataModel& pChild) { pChild.Nickname = pBody.nickname; });
        });
    });
}

void DataManagerMediator::AnswerChildRequests() {
    Listen<ParentDataModelPtr>(DATA_MANAGER_SET_PARENT_DATA,
                               [this](const auto& pParent) { _manager.SetParentData(pParent); });
    Listen<int>(DATA_MANAGER_USER_ASSESSMENT_NOTIFICATION_SHOWN,
                [this](int pIndex) { ChangeChild(pIndex, StampReminder); });
    Listen<DataManager::UpdateUserIdBody>(DATA_MANAGER_UPDATE_USER_ID, [this](const auto& pBody) {
        ChangeChild(pBody.userIndex, [&](ChildDataModel& pChild) { pChild.UserId = pBody.userId; });
    });

    Listen<DataManager::AddGroupToUserBody>(DATA_MANAGER_ADD_GROUP_TO_USER, [this](const auto& pBody) {
        ChangeChild(pBody.userIndex, [&](ChildDataModel& pChild) {
            // Linking twice would list the code twice and set its time back to 0, so a code
            // already there is left as it is.
            if (IsLinked(pChild, pBody.groupId))
                return;
            pChild.Groups.push_back(pBody.groupId);
            // Zero is the lowest starting point, so the first real time replaces it when the
            // larger of the two is kept.
            pChild.GroupsUpdated[pBody.groupId] = 0;
        });
    });
    Listen<int>(DATA_MANAGER_CLEAR_ALL_GROUPS_FOR_USER, [this](int pIndex) {
        ChangeChild(pIndex, [](ChildDataModel& pChild) {
            // Both go together, since the times are keyed by the codes of the linked groups.
            pChild.Groups.clear();
            pChild.GroupsUpdated.clear();
        });
    });
    Listen<DataManager::UpdateGroupTimeBody>(DATA_MANAGER_SET_CHILD_ACCOUNT_LAST_UPDATED, [this](const auto& pBody) {
        // The request names a group and no player, so each child is visited and those without the
        // link are passed over.
        ChangeEveryChild([&](ChildDataModel& pChild) {
            if (!IsLinked(pChild, pBody.groupId))
                return;
            // Moving it back would take the same activities over again.
            int64_t& time = pChild.GroupsUpdated[pBody.groupId];
            // With 500 stored, an update of 300 leaves 500 and one of 700 makes it 700.
            time = std::max(time, pBody.updatedTime);
        });
    });

    // Entries are removed by guid and not by position, so records added to the outbox in the
    // meantime stay. A guid that is already gone does no harm.
    Listen<Removal>(DATA_MANAGER_REMOVE_CACHED_USER_ACTIVITY, [this](const auto& pBody) {
        ChangeChild(pBody.userIndex, [&](ChildDataModel& pChild) {
            RemoveFirst(pChild.CachedActivities, pBody.guid, &CachedActivityData::guid);
        });
    });
    Listen<Removal>(DATA_MANAGER_REMOVE_CACHED_USER_ASSESSMENT, [this](const auto& pBody) {
        ChangeChild(pBody.userIndex, [&](ChildDataModel& pChild) {
            RemoveFirst(pChild.CachedAssessments, pBody.guid, &CachedAssessmentData::guid);
        });
    });
    Listen(DATA_MANAGER_CLEAR_CACHED_USER_ACTIVITIES,
           [this] { ChangeEveryChild([](ChildDataModel& pChild) { pChild.CachedActivities.clear(); }); });
    Listen(DATA_MANAGER_CLEAR_CACHED_USER_ASSESSMENTS,
           [this] { ChangeEveryChild([](ChildDataModel& pChild) { pChild.CachedAssessments.clear(); }); });
}

void DataManagerMediator::AnswerGroupRequests() {
    Listen<TeacherDataModelPtr>(DATA_MANAGER_SET_TEACHER_DATA,
                                [this](const auto& pTeacher) { _manager.SetTeacherData(pTeacher); });
    Listen<DataManager::AddGroupSessionBody>(DATA_MANAGER_ADD_GROUP_ACTIVITY, [this](const auto& pBody) {
        ChangeGroup(pBody.groupId,
                    [&](TeacherGroupDataModel& pGroup) { AppendOutboxRecords(pGroup.CachedActivities, pBody); });
        // Sent after ChangeGroup has returned, so that a listener reading the store finds the new
        // records if they were saved. It goes out even if the group was not found.
        SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
    });
    Listen<DataManager::AddGroupSessionBody>(DATA_MANAGER_ADD_GROUP_SESSION, [this](const auto& pBody) {
        ChangeGroup(pBody.groupId, [&](TeacherGroupDataModel& pGroup) {
            // The session is added empty, under a new guid, and then filled in place through
            // back(). That guid is what the removal request later looks for.
            pGroup.CachedSessions.push_back({Random::Uuid(), {}});
            AppendOutboxRecords(pGroup.CachedSessions.back().CachedActivities, pBody);
        });
        SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
    });
    Listen<std::string>(DATA_MANAGER_DELETE_GROUP, [this](const auto& pCode) {
        // Only notes the code as to be deleted; the group's own entry in the teacher's data is not
        // touched here.
        _manager.ChangeTeacher([&](TeacherDataModel& pTeacher) { pTeacher.GroupsToDelete.push_back(pCode); });
        SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
    });

    Listen<Removal>(DATA_MANAGER_REMOVE_CACHED_GROUP_ACTIVITY, [this](const auto& pBody) {
        ChangeGroup(pBody.groupId, [&](TeacherGroupDataModel& pGroup) {
            RemoveFirst(pGroup.CachedActivities, pBody.guid, &CachedActivityData::guid);
        });
    });
    Listen<Removal>(DATA_MANAGER_REMOVE_CACHED_GROUP_SESSION, [this](const auto& pBody) {
        ChangeGroup(pBody.groupId, [&](TeacherGroupDataModel& pGroup) {
            RemoveFirst(pGroup.CachedSessions, pBody.guid, &CachedSessionData::guid);
        });
    });
    Listen<Removal>(DATA_MANAGER_REMOVE_CACHED_GROUP_TO_DELETE, [this](const auto& pBody) {
        _manager.ChangeTeacher(
            [&](TeacherDataModel& pTeacher) { RemoveFirst(pTeacher.GroupsToDelete, pBody.groupId); });
    });
    Listen<Removal>(DATA_MANAGER_CLEAR_GROUP_UPDATE_FLAG, [this](const auto& pBody) {
        ChangeGroup(pBody.groupId, [&](TeacherGroupDataModel& pGroup) {
            // If "Reds" was sent and the group has since become "Blues", the names differ and the
            // flag stays up, so the newer edit is still marked as an update.
            if (pGroup.Name == pBody.sentName && pGroup.SchoolLevel == pBody.sentSchoolLevel)
                pGroup.Updated = false;
        });
    });
    Listen(DATA_MANAGER_CLEAR_CACHED_GROUP_ACTIVITIES,
           [this] { ChangeEveryGroup([](TeacherGroupDataModel& pGroup) { pGroup.CachedActivities.clear(); }); });
    Listen(DATA_MANAGER_CLEAR_CACHED_GROUP_SESSIONS,
           [this] { ChangeEveryGroup([](TeacherGroupDataModel& pGroup) { pGroup.CachedSessions.clear(); }); });
    Listen(DATA_MANAGER_CLEAR_CACHED_GROUPS_TO_DELETE,
           [this] { _manager.ChangeTeacher([](TeacherDataModel& pTeacher) { pTeacher.GroupsToDelete.clear(); }); });
}

// Stores an entry twice, in the player's history and in the child's outbox, through one save.
template <class Entry>
void DataManagerMediator::AddHistory(int pUserIndex, const Entry& pEntry,
                                     const std::function<void(ChildDataModel&)>& pToOutbox) {
    ChangeUser(pUserIndex, [&](UserData& pUser) {
        Edits::AddToHistory(pUser, pEntry);
        // Runs inside ChangeUser, so the draft is open and this change joins it: both are written
        // or neither is. It also means that an index without a profile adds nothing to the outbox,
        // whereas a profile without a child record still gets its history.
        ChangeChild(pUserIndex, pToOutbox);
    });
    SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
}

// The list counts as changed as soon as it has been decoded for this, so even an index that is not
// found leads to a write.
void DataManagerMediator::ChangeUser(int pUserIndex, const std::function<void(UserData&)>& pChange) {
    _manager.ChangeUsers([&](UserList& pUsers) {
        if (const UserDataPtr user = Edits::FindUser(pUsers, pUserIndex))
            pChange(*user);
    });
}

// Works on the record inside the draft's parent data, so the change is saved with the whole of
// that key.
void DataManagerMediator::ChangeChild(int pUserIndex, const std::function<void(ChildDataModel&)>& pChange) {
    _manager.ChangeParent([&](ParentDataModel& pParent) {
        if (ChildDataModel* child = Edits::FindChild(pParent, pUserIndex))
            pChange(*child);
    });
}

void DataManagerMediator::ChangeEveryChild(const std::function<void(ChildDataModel&)>& pChange) {
    // One ChangeParent around the loop means one write, however many children there are.
    _manager.ChangeParent([&](ParentDataModel& pParent) { std::ranges::for_each(pParent.ChildData, pChange); });
}

void DataManagerMediator::ChangeGroup(const std::string& pCode,
                                      const std::function<void(TeacherGroupDataModel&)>& pChange) {
    // Groups are found by code within the teacher's data, and an unknown code leaves that data as
    // it was.
    _manager.ChangeTeacher([&](TeacherDataModel& pTeacher) {
        if (TeacherGroupDataModel* group = Edits::FindGroup(pTeacher, pCode))
            pChange(*group);
    });
}

void DataManagerMediator::ChangeEveryGroup(const std::function<void(TeacherGroupDataModel&)>& pChange) {
    // As for the children, one save covers all the groups.
    _manager.ChangeTeacher([&](TeacherDataModel& pTeacher) { std::ranges::for_each(pTeacher.Groups, pChange); });
}

} // namespace Quillon::Kinetra
