/*
 * Decides how the top bar looks on a given view: its buttons, texts, links and place in the
 * reading order. The answer depends on nothing but the view and whether the user is a temporary
 * one, and the HUD asks for it after a view has been added.
 */
#include "frontend/top_bar/bar_layouts.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TO_USER_SELECT = "Back to user select";
constexpr std::string_view TO_TEAM_SELECT = "Back to team select";
constexpr std::string_view TO_MAIN_MENU = "Back to main menu";
constexpr std::string_view TO_PROFILE = "Back to my profile room";
// The HUD turns the sign round, so 5 becomes a reading order of -5, while layouts that leave the
// priority at 0 keep the order 0.
constexpr int BEFORE_THE_VIEW = 5;

} // namespace

std::optional<BarLayout> BarLayoutFor(ViewName pView, bool pTempUser) {
    using enum HUDButton;
    using enum ViewName;
    // The unnamed values follow the field order of BarLayout: buttons, back text, header, header
    // colour. The last three share one type, so swapping those fields would still compile and mix
    // up the texts here.
    switch (pView) {
    case ViewTeamSelect: return BarLayout{{Back}, TO_USER_SELECT, "CHOOSE YOUR TEAM"};
    case ViewUserSelect:
        if (pTempUser)
            return BarLayout{{Settings}, TO_TEAM_SELECT, "CHOOSE YOUR FAN", "FFFFFF"};
        return BarLayout{{Settings}, TO_TEAM_SELECT, "SELECT OR CREATE YOUR FAN"};
    case ViewHome:
        if (pTempUser)
            return BarLayout{.buttons = {Settings, GroupQuickplay}, .links = true};
        return BarLayout{.buttons = {AvatarRoom, Settings}, .links = true};
    case ViewAvatarRoom: return BarLayout{{Back}, TO_PROFILE};
    case ViewGenderSelect: return BarLayout{{Back}, TO_TEAM_SELECT, "SELECT A FAN"};
    case ViewCoach: return BarLayout{{Back}};
    case ViewGameOver: return BarLayout{{}, TO_MAIN_MENU};
    case ViewTutorial:
    case ViewGameLobbies: return BarLayout{{Back}, TO_MAIN_MENU};
    case ViewMyProfile:
    case ViewSelfReporting:
    case ViewWorkoutsMenu:
    case ViewChildActivityPlan: return BarLayout{{Back, Settings}, TO_MAIN_MENU};
    case ViewWorkout: return BarLayout{{Back}, "Back to workouts menu"};
    case ViewAchievements: return BarLayout{{Back, Settings}, TO_PROFILE};
    case ViewQuickplay: return BarLayout{.buttons = {Back, Settings}, .backText = TO_MAIN_MENU, .links = true};
    case ViewParentActivityPlan: return BarLayout{{Back}, "Back"};
    case ViewParentDashboard:
        return BarLayout{.buttons = {Back, Settings, ParentSettings},
                         .backText = TO_USER_SELECT,
                         .readingPriority = BEFORE_THE_VIEW};
    case ViewParentDashboardRegistration: return BarLayout{{Back}, TO_USER_SELECT};
    case ViewFitnessCharts:
    case ViewParentProfileManager:
    case ViewChildProfileManager:
    case ViewFitnessAssessment: return BarLayout{{Back}, "Back to parent dashboard"};
    case ViewTeacherQuickplay: return BarLayout{{Back, Settings}, TO_USER_SELECT};
    // Without a layout the HUD makes the bar transparent and deaf to input, so a new view needs a
    // case above to get one.
    default: return std::nullopt;
    }
}

} // namespace Quillon::Kinetra
