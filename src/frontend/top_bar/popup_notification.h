#pragma once

#include "frame/popups/popup.h"
#include "frame/top_bar.h"

namespace Quillon::Kinetra {

/// Tells of a new achievement rank. Other popups wait while it is open. However it closes, Okay or Escape, the
/// requester hears of it, since the popups that wait are let through then.
class PopupNotification final : public AnsweringPopup {
public:
    void RequestClose() override {
        // Cleared before the answer, which may ask for the next popup.
        TopBar::Get().isNotificationActive = false;
        AnsweringPopup::RequestClose();
    }

private:
    void OnEnterUse() override {
        TopBar::Get().isNotificationActive = true;
        Wire(_okayButton, "Okay", [this] { RequestClose(); });
        _okayButton->Select();
    }
    void OnLeaveUse() override { TopBar::Get().isNotificationActive = false; }

    Bound<Button> _okayButton{this, "okayButton"};
};

} // namespace Quillon::Kinetra
