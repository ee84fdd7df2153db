#include "data/parent_proxy.h"

#include "data/store/edits.h"
#include "frame/notifications.h"

namespace Quillon::Kinetra {

bool ParentProxy::IsLinked(int pUserIndex) const {
    const ChildDataModel* child = Edits::FindChild(*_parentData, pUserIndex);
    return child && !child->Groups.empty();
}

void ParentProxy::Save(ParentDataModelPtr pModel) {
    SendNotification(Notifications::DATA_MANAGER_SET_PARENT_DATA, pModel);
    _parentData = std::move(pModel);
}

} // namespace Quillon::Kinetra
