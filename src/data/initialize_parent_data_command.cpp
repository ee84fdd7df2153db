/*
 * Readies the parent's and the teacher's records at start-up: it asks the data manager for each,
 * gives the parent a child record for every slot, and hands both to new proxies. The completion
 * notice goes out only once both proxies are registered.
 */
#include "data/initialize_parent_data_command.h"

#include "data/data_manager_mediator.h"
#include "data/parent_proxy.h"
#include "data/store/edits.h"
#include "data/teacher_proxy.h"
#include "frame/notifications.h"

namespace Quillon::Kinetra {
namespace {

/// The data manager answers before the send returns.
template <class Record>
std::shared_ptr<Record> Load(std::string_view pRequest) {
    // The callback writes to this local by reference, so it must run before the send returns. If
    // no record arrives, the caller gets a default one, not null.
    std::shared_ptr<Record> record;
    SendNotification(pRequest, DataManagerMediator::OnDataReceivedCallback(
                                   [&](const Body& pValue) { record = pValue.AsShared<Record>(); }));
    return record ? record : std::make_shared<Record>();
}

} // namespace

void InitializeParentDataCommand::Execute(const Notification&) {
    const auto parent = Load<ParentDataModel>(Notifications::DATA_MANAGER_GET_PARENT_DATA);
    Edits::CompleteChildren(*parent);
    SendNotification(Notifications::DATA_MANAGER_SET_PARENT_DATA, parent);
    Facade::RegisterProxy(std::make_shared<ParentProxy>(parent));

    Facade::RegisterProxy(
        std::make_shared<TeacherProxy>(Load<TeacherDataModel>(Notifications::DATA_MANAGER_GET_TEACHER_DATA)));

    SendNotification(Commands::INITIALIZE_PARENT_DATA_COMPLETE);
    NotifyOwner(true);
}

} // namespace Quillon::Kinetra
