#pragma once

#include "engine/core/event.h"
#include "frame/popups/popup_token.h"

namespace Quillon::Kinetra {

/// Asks for one of the first-run tours.
class PopupFTUX_Token final : public PopupToken {
public:
    explicit PopupFTUX_Token(PopupName pName, Action pCallback = {})
        : PopupToken(pName), Callback(std::move(pCallback)) {}

    /// Runs once, after the tour's last screen.
    Action Callback;
};

} // namespace Quillon::Kinetra
