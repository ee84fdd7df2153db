#pragma once

#include "frame/views/view.h"

namespace Quillon::Kinetra {

/// For the views that the home screen opens: Back leads home, and Settings opens the player's settings.
class ChildViewMediator final : public ViewMediator {
public:
    explicit ChildViewMediator(View& pView) : ViewMediator(pView) {
        OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewHome); });
        OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettings); });
    }
};

} // namespace Quillon::Kinetra
