/*
 * Ties template names to the classes that drive them, so that views and popups can be made by
 * name. A name must match the one used to ask for the template, and one class may stand behind
 * several names. The rewards module adds its own at the end.
 */
#include "frontend/module.h"

#include "frontend/home/view_home.h"
#include "frontend/profile/view_my_profile.h"
#include "frontend/rewards/module.h"
#include "frontend/settings/help_popups.h"
#include "frontend/settings/popup_settings.h"
#include "frontend/team_select/view_team_select.h"
#include "frontend/top_bar/popup_notification.h"
#include "frontend/top_bar/top_bar_mount.h"
#include "frontend/tours/popup_ftux.h"
#include "frontend/user_select/popup_user_selection.h"
#include "frontend/user_select/view_user_select.h"

namespace Quillon::Kinetra {

void RegisterFrontend() {
    Templates::Register<TopBarMount>("TopBarMount");
    Templates::Register<PopupNotification>("PopupNotification");

    Templates::Register<ViewUserSelect>("ViewUserSelect");
    Templates::Register<PopupUserSelection>("PopupUserSelection");
    Templates::Register<ViewTeamSelect>("ViewTeamSelect");
    Templates::Register<ViewHome>("ViewHome");
    Templates::Register<ViewMyProfile>("ViewMyProfile");

    // These four tours share one class and differ only in name; the home tour below has its own.
    for (const char* tour :
         {"PopupFtux_ViewUserSelect", "PopupFtux_TeamSelect", "PopupFtux_ViewMyProfile", "PopupFtux_ViewAvatarRoom"})
        Templates::Register<PopupFtux>(tour);
    Templates::Register<PopupFTUXViewHome>("PopupFtux_ViewHome");
    Templates::Register<PopupFtuxOLD>("PopupFtux");

    // The same class serves both settings templates.
    Templates::Register<PopupSettings>("PopupSettings");
    Templates::Register<PopupSettings>("PopupSettingsNoUser");
    Templates::Register<PopupAccessibility>("PopupAccessibility");
    Templates::Register<PopupTutorialAccessibility>("PopupTutorialAccessibility");

    RegisterRewards();
}

} // namespace Quillon::Kinetra
