#include "data/parent_proxy.h"

#include "frame/notifications.h"

namespace Quillon::Kinetra {

void ParentProxy::Save(ParentDataModelPtr pModel) {
    SendNotification(Notifications::DATA_MANAGER_SET_PARENT_DATA, pModel);
    _parentData = std::move(pModel);
}

} // namespace Quillon::Kinetra
