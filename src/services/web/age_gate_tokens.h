#pragma once

#include "frame/popups/popup_token.h"

namespace Quillon::Kinetra {

/// Asks for a birthday. The gate stores the answer on the player before it calls back; closing it calls nothing.
struct PopupAgeGate_Token : PopupToken {
    explicit PopupAgeGate_Token(PopupName pName = PopupName::PopupAgeGate) : PopupToken(pName) {}

    std::string HeaderCopy = "When is your birthday?";
    std::string BodyCopy;
    std::function<void(bool pIsOfAge)> Callback;
};

struct PopupAgeGateDenied_Token : PopupToken {
    explicit PopupAgeGateDenied_Token(PopupName pName = PopupName::PopupAgeGateDenied) : PopupToken(pName) {}

    std::string HeaderCopy = "WE'RE SORRY";
    std::string BodyCopy = "This date doesn't meet the minimum age requirements to enter this section of the app";
};

} // namespace Quillon::Kinetra
