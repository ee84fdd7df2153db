/*
 * Answers questions about the current parent record and replaces it when a save goes through.
 */
#include "data/parent_proxy.h"

#include "data/data_manager.h"
#include "data/store/edits.h"
#include "frame/notifications.h"

namespace Quillon::Kinetra {

bool ParentProxy::IsLinked(int pUserIndex) const {
    const ChildDataModel* child = Edits::FindChild(*_parentData, pUserIndex);
    return child && !child->Groups.empty();
}

bool ParentProxy::Save(ParentDataModelPtr pModel) {
    // The member changes only after a successful save, so a failure leaves the previous record
    // current.
    if (!DataManager::Saves([&] { SendNotification(Notifications::DATA_MANAGER_SET_PARENT_DATA, pModel); }))
        return false;
    _parentData = std::move(pModel);
    return true;
}

} // namespace Quillon::Kinetra
