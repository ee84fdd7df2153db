#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

QUILLON_ENUM(HUDButton, Back, AvatarRoom, Menu, Confirm, AvatarCustom, Settings, Header, GroupQuickplay,
             ParentSettings);
using HUDButtons = std::vector<HUDButton>;

/// What every screen may know of the top bar, which fills it in. All else goes through its notifications.
struct TopBar {
    static TopBar& Get();

    /// Gives the arrow keys back their own way from the buttons that views link to.
    void ResetNavigation();

    Handle<Button> BackButton;
    Handle<Button> SettingsButton;
    Handle<Button> AvatarRoomButton;
    Handle<Button> GroupQuickplayButton;
    Handle<Button> LinksDropdownButton;
    Handle<Button> ParentSettingsButton;

    /// The achievement notice is on screen. Popups that are requested meanwhile wait for OnNotificationClosed.
    bool isNotificationActive = false;
    Event<> OnNotificationClosed;
};

} // namespace Quillon::Kinetra
