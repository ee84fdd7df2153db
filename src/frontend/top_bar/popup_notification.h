#pragma once

#include "frame/popups/popup.h"
#include "frame/top_bar.h"

namespace Quillon::Kinetra {

/// Tells of a new achievement rank. Other popups wait while it is open.
class PopupNotification final : public Popup {
    void OnEnterUse() override {
        TopBar::Get().isNotificationActive = true;
        Wire(_okayButton, "Okay", [this] {
            // Cleared before the answer, which may ask for the next popup.
            TopBar::Get().isNotificationActive = false;
            Answer();
        });
        _okayButton->Select();
    }
    void OnLeaveUse() override { TopBar::Get().isNotificationActive = false; }

    Bound<Button> _okayButton{this, "okayButton"};
};

} // namespace Quillon::Kinetra
