#pragma once

#include "data/data_manager_mediator.h"
#include "frame/notifications.h"

namespace Quillon::Kinetra {

/// The profiles as they are in the store at this moment.
inline UserList LoadStoredUsers() {
    UserList users;
    SendNotification(Notifications::DATA_MANAGER_GET_USER_DATA,
                     DataManagerMediator::OnDataReceivedCallback(
                         [&users](const Body& pBody) { users = pBody.ValueOr(UserList()); }));
    return users;
}

} // namespace Quillon::Kinetra
