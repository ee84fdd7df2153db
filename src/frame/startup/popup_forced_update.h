#pragma once

#include "frame/popups/popup_modal.h"

namespace Quillon::Kinetra {

/// The end of the road for an app that is too old: it never closes, and opens the store's page instead.
class PopupForcedUpdate final : public PopupModal {
public:
    void RequestClose() override;
};

} // namespace Quillon::Kinetra
