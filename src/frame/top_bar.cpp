/*
 * Hands out one shared TopBar, held in a function-local static, and returns five of its buttons to
 * automatic navigation when a view enters use.
 */
#include "frame/top_bar.h"

#include "engine/core/per_run.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

TopBar& TopBar::Get() {
    static PerRun<TopBar> s_TopBar;
    return *s_TopBar;
}

void TopBar::ResetNavigation() {
    for (const auto& button : {BackButton, SettingsButton, AvatarRoomButton, GroupQuickplayButton, LinksDropdownButton})
        SetAutomaticNavigation(button);
}

} // namespace Quillon::Kinetra
