#pragma once

#include "data/records.h"
#include "frame/views/view_token.h"

namespace Quillon::Kinetra {

/// Opens the player selection; with isTempUser it offers six players for group play, who are never saved.
struct ViewUserSelectToken final : ViewToken {
    explicit ViewUserSelectToken(bool pIsTempUser = false)
        : ViewToken(ViewName::ViewUserSelect), isTempUser(pIsTempUser) {}

    bool isTempUser;
};

/// The RequestBody of PopupUserSelection, by value.
struct PopupUserSelectionRequestBody {
    bool selectMultiple = false;
    std::string headerText = {};
    std::string bodyText = {};
    /// The submit button's text. Only a choice of several has that button.
    std::string buttonText = {};
    UserList userDataList = {};
};

/// The ResponseBody of PopupUserSelection, by value.
struct PopupUserSelectionResponse {
    bool wasCanceled = false;
    /// In the order chosen.
    UserList selectedUsers = {};
};

} // namespace Quillon::Kinetra
