/*
 * Registers the grown-ups' views and popups with Templates, each class under a string that equals
 * its class name. The type and the string are separate arguments, so nothing at compile time ties
 * one to the other. Renaming a class therefore means changing both halves of its line, along with
 * whatever else uses the name.
 */
#include "grownups/module.h"

#include "grownups/dashboard/view_parent_dashboard.h"
#include "grownups/gates/gate_popups.h"
#include "grownups/gates/view_registration.h"
#include "grownups/profiles/data_popups.h"
#include "grownups/profiles/view_child_profile_manager.h"
#include "grownups/profiles/view_parent_profile_manager.h"
#include "grownups/quickplay/view_email_results.h"
#include "grownups/quickplay/view_quickplay.h"
#include "grownups/teacher/group_popups.h"
#include "grownups/teacher/view_teacher_quickplay.h"

namespace Quillon::Kinetra {

// A new view or popup needs its header included above as well as a line here, since the class is
// passed as a template argument. A misspelt string still builds and registers the class under the
// wrong name.
void RegisterGrownups() {
    Templates::Register<ViewParentDashboardRegistration>("ViewParentDashboardRegistration");
    Templates::Register<ViewParentDashboard>("ViewParentDashboard");
    Templates::Register<ViewParentProfileManager>("ViewParentProfileManager");
    Templates::Register<ViewChildProfileManager>("ViewChildProfileManager");
    Templates::Register<ViewTeacherQuickplay>("ViewTeacherQuickplay");
    Templates::Register<ViewQuickplay>("ViewQuickplay");
    Templates::Register<ViewEmailResults>("ViewEmailResults");
    Templates::Register<PopupParentRegistration>("PopupParentRegistration");
    Templates::Register<PopupParentPasscode>("PopupParentPasscode");
    Templates::Register<PopupParentForgotPasscode>("PopupParentForgotPasscode");
    Templates::Register<PopupParentPasscodeRecovered>("PopupParentPasscodeRecovered");
    Templates::Register<PopupDeleteData>("PopupDeleteData");
    Templates::Register<PopupTransferData>("PopupTransferData");
    Templates::Register<PopupRemoveTeacherLink>("PopupRemoveTeacherLink");
    Templates::Register<PopupTeacherLinkCode>("PopupTeacherLinkCode");
    Templates::Register<PopupDeleteGroup>("PopupDeleteGroup");
    Templates::Register<PopupCreateGroupFailed>("PopupCreateGroupFailed");
    Templates::Register<PopupPostQuickplayTeacherLink>("PopupPostQuickplayTeacherLink");
}

} // namespace Quillon::Kinetra
