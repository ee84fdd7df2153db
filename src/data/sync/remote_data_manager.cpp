/*
 * Sends the app's cached records to the group-data service and takes group activity back, in
 * cycles with a pause between them. Each step of a cycle fills the shared queue and hands
 * ProcessRequestQueue the step to run once the queue is empty: group changes, then users, then
 * group downloads, then user records. Because the steps share that queue, only one cycle may run
 * at a time, which _isProcessing ensures. Stored data is changed through notifications, sent when
 * an answer arrives. Creating a group goes past the queue and can happen during a cycle.
 */
#include "data/sync/remote_data_manager.h"

#include "data/data_manager.h"
#include "data/parent_proxy.h"
#include "data/sync/group_download.h"
#include "data/sync/wire.h"
#include "data/teacher_proxy.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "frame/bus/mediator.h"
#include "frame/notifications.h"

#include <fmt/format.h>

#include <set>

namespace Quillon::Kinetra {
namespace {

using namespace Notifications;

constexpr int HTTP_OK = 200;
constexpr const char* UNREADABLE_ANSWER = "Error in processing request";

class RemoteDataManagerMediator final : public Mediator {
public:
    explicit RemoteDataManagerMediator(RemoteDataManager& pManager) : Mediator("RemoteDataManagerMediator", pManager) {
        Listen(REMOTE_DATA_MANAGER_SEND_DATA, [&pManager] { pManager.StartSendingData(); });
        Listen(REMOTE_DATA_MANAGER_CREATE_GROUP, [&pManager] { pManager.SendCreateGroupRequest(); });
    }
};

// The fallback is an empty model and not null, because the callers dereference the result without
// a test.
ParentDataModelPtr CurrentParent() {
    const auto* proxy = Facade::RetrieveProxy<ParentProxy>();
    return proxy ? proxy->ParentData() : std::make_shared<ParentDataModel>();
}

TeacherDataModelPtr CurrentTeacher() {
    const auto* proxy = Facade::RetrieveProxy<TeacherProxy>();
    return proxy ? proxy->TeacherData() : std::make_shared<TeacherDataModel>();
}

std::optional<Http::Request> GetRequest(KinetraRequest pType, std::string pData, const std::string& pUserId,
                                        const std::string& pGroupId) {
    const std::optional<std::string> url = RequestUtils::GetRequestURL(pType, pUserId, pGroupId);
    if (!url)
        return std::nullopt;
    Http::Request request{.method = RequestUtils::GetRequestMethod(pType),
                          .url = *url,
                          .headers = {{"Authorization", NetConstants::BearerToken()}},
                          .body = std::move(pData),
                          .timeoutSeconds = RemoteDataManager::TIMEOUT_SECONDS};
    // Tests request.body and not pData, which has been moved from by now. Downloads and deletions
    // are queued with an empty body and so carry no content type.
    if (!request.body.empty())
        request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

/// Why a request did not succeed: its error text, or for an answer without one, its status.
std::string Failure(const Http::Response& pResponse) {
    if (!pResponse.error.empty())
        return pResponse.error;
    // A status of 503 without an error text gives "HTTP 503"; status 0 means that there was no
    // HTTP answer to report.
    return pResponse.status == 0 ? std::string("No answer came") : fmt::format("HTTP {}", pResponse.status);
}

/// A completion that tells the data manager what has reached the service.
auto Clears(std::string_view pNotification, DataManager::RemoveCachedDataBody pBody) {
    // The completion keeps only a view of the notification's name, so the name must outlive the
    // request, as a constant does. The body is owned by the completion.
    return [pNotification, body = std::move(pBody)](const Http::Response&) { SendNotification(pNotification, body); };
}

// The parent is read when the answer arrives, so the plan uses the group times of that moment.
// With 100 as a child's last time, activities at 90 and 120 give one addition and the new time
// 120. The same answer taken again adds nothing, since 120 is not above 120.
void TakeGroupDownload(const std::string& pCode, const GetGroupDataResponse& pGroup) {
    const GroupDownload download = PlanGroupDownload(pCode, pGroup, *CurrentParent(), Time::UtcNow());
    // An addition is newer than its child's last time and so sets this flag too; returning here
    // drops no activity.
    if (!download.changes)
        return;

    // Saved apart, a stop between the two would lose these activities or take them twice.
    DataManager::Instance().InOneSave([&] {
        for (const auto& [userIndex, activity] : download.additions)
            SendNotification(DATA_MANAGER_ADD_CHILD_ACTIVITY, DataManager::AddActivityBody{userIndex, activity});
        SendNotification(DATA_MANAGER_SET_CHILD_ACCOUNT_LAST_UPDATED,
                         DataManager::UpdateGroupTimeBody{pGroup.group_id, download.newest});
    });
}

/// Takes the download of the group whose code was asked for.
auto OnGetGroupDataComplete(std::string pCode) {
    // The code is held by value, since the answer comes after the loop in PullGroupData has ended.
    return [code = std::move(pCode)](const Http::Response& pResponse) {
        if (pResponse.body.empty())
            return;
        if (const auto group = ReadGetGroupDataResponse(pResponse.body))
            TakeGroupDownload(code, *group);
        else
            Log::Info(UNREADABLE_ANSWER);
    };
}

// Every path ends in one of the two notifications, so whoever asked for the group gets an answer.
// A readable answer with an unusable group id counts as a failure, but writes no log line.
void OnCreateGroupResponse(const Http::Response& pResponse) {
    const auto answer = pResponse.status == HTTP_OK ? ReadCreateGroupResponse(pResponse.body) : std::nullopt;
    if (!answer)
        Log::Info(pResponse.status == HTTP_OK ? UNREADABLE_ANSWER : Failure(pResponse));
    if (answer && answer->Succeeded())
        SendNotification(REMOTE_DATA_MANAGER_GROUP_CREATED, answer->group.group_id);
    else
        SendNotification(REMOTE_DATA_MANAGER_GROUP_CREATE_FAILED);
}

} // namespace

void RemoteDataManager::OnCreated() {
    _mediator = MakeMediator<RemoteDataManagerMediator>(*this);
}

bool RemoteDataManager::HasService() {
    if (!NetConstants::BaseUrl().empty())
        return true;
    // std::exchange returns the old value and stores true, so the message is logged at the first
    // call without a service and not in later ones.
    if (!std::exchange(_toldOfNoService, true))
        Log::Info("No group-data service is set (KINETRA_SERVICE_URL), so activity stays on this device");
    return false;
}

void RemoteDataManager::StartSendingData() {
    // Without a service no further cycle is scheduled, so it takes another call to try again. A
    // running cycle schedules the next one itself when it ends.
    if (_isProcessing || !HasService())
        return;
    // Removes the restart that OnProcessingComplete has scheduled. If a notification started this
    // cycle during the pause, that restart would otherwise still fire and could cut the next pause
    // short.
    TweenFactory::Kill(*this);
    _isProcessing = true;
    CheckForGroupData();
}

void RemoteDataManager::SendCreateGroupRequest() {
    // The result of GetRequest can be dereferenced because the address for CreateGroup contains no
    // id that could be refused. Without a service the failure is sent through a delayed call, so
    // it does not reach the caller while it is still inside this method.
    if (HasService())
        Http::Send(*this, *GetRequest(KinetraRequest::CreateGroup, CreateGroupRequest(Time::Today()), {}, {}),
                   OnCreateGroupResponse);
    else
        Tweens().DelayedCall(0, [] { SendNotification(REMOTE_DATA_MANAGER_GROUP_CREATE_FAILED); });
}

void RemoteDataManager::CheckForGroupData() {
    const TeacherDataModelPtr teacher = CurrentTeacher();
    for (const TeacherGroupDataModel& group : teacher->Groups) {
        // With an empty code the service would take the update for a new group.
        if (group.Updated && RequestUtils::IsSafeSegment(group.Code))
            Queue(KinetraRequest::UpdateGroup, UpdateGroupRequest(group), {}, group.Code,
                  Clears(DATA_MANAGER_CLEAR_GROUP_UPDATE_FLAG,
                         {.groupId = group.Code, .sentName = group.Name, .sentSchoolLevel = group.SchoolLevel}));
        for (const CachedActivityData& activity : group.CachedActivities)
            Queue(KinetraRequest::AddGroupActivity, AddActivityRequest(activity), {}, group.Code,
                  Clears(DATA_MANAGER_REMOVE_CACHED_GROUP_ACTIVITY, {.groupId = group.Code, .guid = activity.guid}));
        for (const CachedSessionData& session : group.CachedSessions)
            Queue(KinetraRequest::AddGroupSession, AddGroupSessionRequest(session), {}, group.Code,
                  Clears(DATA_MANAGER_REMOVE_CACHED_GROUP_SESSION, {.groupId = group.Code, .guid = session.guid}));
    }
    for (const std::string& code : teacher->GroupsToDelete)
        Queue(KinetraRequest::DeleteGroup, {}, {}, code,
              Clears(DATA_MANAGER_REMOVE_CACHED_GROUP_TO_DELETE, {.groupId = code}));
    ProcessRequestQueue(&RemoteDataManager::UpdateUsers);
}

void RemoteDataManager::UpdateUsers() {
    const ParentDataModelPtr before = CurrentParent();
    if (!before->Initialized) {
        // The remaining steps are skipped, but the cycle must still be closed: otherwise
        // _isProcessing would stay true and no other cycle could start.
        OnProcessingComplete();
        return;
    }
    DataManager::Instance().InOneSave([&] {
        for (const ChildDataModel& child : before->ChildData) {
            if (child.UserId.empty())
                SendNotification(DATA_MANAGER_UPDATE_USER_ID,
                                 DataManager::UpdateUserIdBody{child.UserIndex, Random::Uuid()});
        }
    });

    // An id that could not be saved is not used: the child would get another one next time.
    const ParentDataModelPtr parent = CurrentParent();
    // Sent in each cycle for every child with an id, and without a completion, since no outbox
    // entry waits for it. This step comes before HandleSendUserData, whose addresses contain these
    // ids.
    for (const ChildDataModel& child : parent->ChildData) {
        if (!child.UserId.empty())
            Queue(KinetraRequest::CreateUser, CreateUserRequest(child, parent->Zipcode), child.UserId, {}, {});
    }
    ProcessRequestQueue(&RemoteDataManager::PullGroupData);
}

void RemoteDataManager::PullGroupData() {
    const ParentDataModelPtr parent = CurrentParent();
    std::set<std::string> queued;
    for (const ChildDataModel& child : parent->ChildData) {
        for (const std::string& code : child.Groups) {
            // Children who share a group need one download, as PlanGroupDownload serves all
            // children linked to it. Groups A, B for one child and B, C for another queue A, B and
            // C.
            if (queued.insert(code).second)
                Queue(KinetraRequest::GetGroupData, {}, {}, code, OnGetGroupDataComplete(code));
        }
    }
    ProcessRequestQueue(&RemoteDataManager::HandleSendUserData);
}

void RemoteDataManager::HandleSendUserData() {
    const ParentDataModelPtr parent = CurrentParent();
    for (const ChildDataModel& child : parent->ChildData) {
        // For a child still without an id, Queue refuses the request, and the record waits in the
        // outbox for a later cycle.
        for (const CachedActivityData& activity : child.CachedActivities)
            Queue(KinetraRequest::AddUserActivity, AddActivityRequest(activity), child.UserId, {},
                  Clears(DATA_MANAGER_REMOVE_CACHED_USER_ACTIVITY,
                         {.userIndex = child.UserIndex, .guid = activity.guid}));
        for (const CachedAssessmentData& assessment : child.CachedAssessments)
            Queue(KinetraRequest::AddUserAssessment, AddUserAssessmentRequest(assessment), child.UserId, {},
                  Clears(DATA_MANAGER_REMOVE_CACHED_USER_ASSESSMENT,
                         {.userIndex = child.UserIndex, .guid = assessment.guid}));
    }
    ProcessRequestQueue(&RemoteDataManager::OnProcessingComplete);
}

void RemoteDataManager::OnProcessingComplete() {
    _isProcessing = false;
    // The pause counts from the end of a cycle, however long it took. The id is what lets
    // StartSendingData cancel this call.
    Tweens().DelayedCall(SECONDS_BETWEEN_CYCLES, [this] { StartSendingData(); }).Id(*this);
}

void RemoteDataManager::Queue(KinetraRequest pType, std::string pData, const std::string& pUserId,
                              const std::string& pGroupId, Completion pOnComplete) {
    // A refused request never runs its completion, so its record stays cached and the warning
    // returns with each cycle that tries it again.
    if (auto request = GetRequest(pType, std::move(pData), pUserId, pGroupId))
        _queuedRequests.push_back({std::move(*request), std::move(pOnComplete)});
    else
        Log::Warning("A request was not sent, because its code or id cannot be part of an address");
}

// Sends the front request and calls itself again from the answer, which keeps one queued request
// under way at a time.
void RemoteDataManager::ProcessRequestQueue(Step pOnDone) {
    if (_queuedRequests.empty()) {
        (this->*pOnDone)();
        return;
    }

    KinetraRequestWrapper wrapper = std::move(_queuedRequests.front());
    _queuedRequests.pop_front();
    ++wrapper.attempts;
    // The wrapper is captured by value, because the local one is gone when the answer comes; the
    // copy carries the attempt count along.
    Http::Send(*this, wrapper.request, [this, wrapper, pOnDone](const Http::Response& pResponse) {
        if (pResponse.status != HTTP_OK) {
            Log::Info(Failure(pResponse));
            // A request that keeps failing is sent with counts 1 to 4 and then dropped, as 4 < 4
            // is false. Its record is still cached, so the next cycle starts again from 0. A retry
            // goes to the back of the queue, so requests may arrive in another order than they
            // were queued.
            if (wrapper.attempts < MAX_ATTEMPTS)
                _queuedRequests.push_back(wrapper);
        } else if (wrapper.onComplete) {
            // An exception that left this handler would skip the call below and leave the cycle
            // unfinished.
            Log::Guarded([&] { wrapper.onComplete(pResponse); });
        }
        // Must run after success and failure alike, since nothing else moves the queue on.
        ProcessRequestQueue(pOnDone);
    });
}

} // namespace Quillon::Kinetra
