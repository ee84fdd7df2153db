#pragma once

#include "data/records.h"
#include "data/sync/request_utils.h"
#include "engine/bus/facade.h"
#include "engine/io/http.h"
#include "engine/scene/component.h"

#include <deque>

namespace Quillon::Kinetra {

/// Keeps the outboxes and the group-data service in step. A cycle has four phases, each a queue that is sent one
/// request at a time. A record leaves its outbox only when the service has answered 200.
class RemoteDataManager final : public Component {
public:
    static constexpr float SECONDS_BETWEEN_CYCLES = 30;
    static constexpr float TIMEOUT_SECONDS = 10;
    static constexpr int MAX_ATTEMPTS = 4;

    /// Starts a cycle, unless one is running.
    void StartSendingData();
    /// Sent at once and only once. Answered with "RemoteDataManagerGroupCreated" or "...GroupCreateFailed".
    void SendCreateGroupRequest();
    bool IsProcessing() const { return _isProcessing; }

private:
    using Completion = std::function<void(const Http::Response&)>;
    using Step = void (RemoteDataManager::*)();

    struct KinetraRequestWrapper {
        Http::Request request;
        Completion onComplete;
        int attempts = 0;
    };

    void OnCreated() override;
    bool HasService();

    void CheckForGroupData();
    void UpdateUsers();
    void PullGroupData();
    void HandleSendUserData();
    void OnProcessingComplete();

    void Queue(KinetraRequest pType, std::string pData, const std::string& pUserId, const std::string& pGroupId,
               Completion pOnComplete);
    void ProcessRequestQueue(Step pOnDone);

    std::shared_ptr<MediatorBase> _mediator;
    std::deque<KinetraRequestWrapper> _queuedRequests;
    bool _isProcessing = false;
    bool _toldOfNoService = false;
};

} // namespace Quillon::Kinetra
