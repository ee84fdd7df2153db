/*
 * Gives views and their mediators the shared part of a use. The view manager calls ExitStasis with
 * the token of the request; the view keeps it, creates a fresh mediator and may report ready at
 * once. The mediator's notifications all carry that same token, which is how the view manager
 * tells the report of the present view from a late one of another. A table supplies the names
 * spoken for the screens.
 */
#include "frame/views/view.h"

#include "engine/input/screen_reader.h"

#include <map>

namespace Quillon::Kinetra {

namespace {

/// What the screen reader calls each screen when it comes into use.
const std::map<ViewName, std::string_view> SPOKEN_NAMES{
    {ViewName::ViewSplash, "Loading"},
    {ViewName::ViewTeamSelect, "Team choice"},
    {ViewName::ViewUserSelect, "Player selection"},
    {ViewName::ViewHome, "Home"},
    {ViewName::ViewGameTag, "Tag Game"},
    {ViewName::ViewGameRedLightGreenLight, "Red Light Green Light Game"},
    {ViewName::ViewAvatarRoom, "Avatar room"},
    {ViewName::ViewGenderSelect, "Create your avatar"},
    {ViewName::ViewCoach, "Coach"},
    {ViewName::ViewGameOver, "Results"},
    {ViewName::ViewPocketReward, "Step reward"},
    {ViewName::ViewTutorial, "Tutorial"},
    {ViewName::ViewGameCatch, "Catch Game"},
    {ViewName::ViewGameLobbies, "Game lobby"},
    {ViewName::ViewMyProfile, "My Profile"},
    {ViewName::ViewSelfReporting, "Daily check-in"},
    {ViewName::ViewWorkoutsMenu, "Workouts"},
    {ViewName::ViewWorkout, "Workout"},
    {ViewName::ViewAchievements, "Achievements"},
    {ViewName::ViewEmailResults, "Email the Results"},
    {ViewName::ViewQuickplay, "Group quickplay"},
    {ViewName::ViewParentActivityPlan, "Activity plan"},
    {ViewName::ViewParentDashboard, "Parent dashboard"},
    {ViewName::ViewParentDashboardRegistration, "Parent registration"},
    {ViewName::ViewFitnessCharts, "Fitness charts"},
    {ViewName::ViewChildActivityPlan, "My activity plan"},
    {ViewName::ViewParentProfileManager, "Manage Profiles"},
    {ViewName::ViewChildProfileManager, "Player Profile"},
    {ViewName::ViewTeacherQuickplay, "Select a Group"},
    {ViewName::ViewFitnessAssessment, "Fitness assessment"},
};

} // namespace

// typeid on a reference to a polymorphic object gives its most derived class, so the name is made
// from the concrete view and not from View. This needs a fully constructed view, which holds as
// the mediator is created in ExitStasis.
ViewMediator::ViewMediator(View& pView) : Mediator(Facade::UniqueMediatorName(typeid(pView)), pView), _view(pView) {}

void ViewMediator::NotifyViewAnimateInComplete() {
    SendNotification(Notifications::VIEW_MANAGER_VIEW_ANIMATE_IN_COMPLETE, _view.Token());
}

// Takes the overlay away only if the view manager is still waiting for this very token and has no
// newer request.
void ViewMediator::NotifyViewReady() {
    SendNotification(Notifications::VIEW_MANAGER_VIEW_READY, _view.Token());
}

void ViewMediator::NotifyViewAnimateOutComplete() {
    SendNotification(Notifications::VIEW_MANAGER_VIEW_ANIMATE_OUT_COMPLETE, _view.Token());
}

void ViewMediator::OnHUDButton(HUDButton pButton, Action pAction) {
    // The notification tells which button was pressed, so the handler has to compare: a press of
    // Settings reaches a handler made for Back and does nothing there.
    Listen<HUDButton>(Notifications::PERSISTENT_HUD_BUTTON_CLICKED,
                      [pButton, action = std::move(pAction)](HUDButton pPressed) {
                          if (pPressed == pButton)
                              action();
                      });
}

void View::ExitStasis(ViewTokenPtr pToken) {
    // The token must not be null. It is stored first because the spoken name below and the
    // mediator's notifications read it.
    _token = std::move(pToken);
    TopBar::Get().ResetNavigation();
    Selection::OnKeyboardModeEntered().Add(Use(), [this] { KeyboardAccessGranted(); });
    ScreenReader::EnterScreen(Object(), SpokenNameOf(_token->GetViewName()));
    BeginUse(CreateMediator());
    // Comes after BeginUse, as the report goes through the mediator. With other transitions no
    // report is sent from here, and the view manager takes a standing overlay away itself.
    if (IsReadyAtOnce() && _token->GetTransitionOption() == ViewToken::TransitionOption::InterstitialOverlay)
        NotifyViewReady();
}

// A view without an entry in the table gives an empty text. The others point to string literals,
// which stay valid for the whole run.
std::string_view View::SpokenNameOf(ViewName pView) {
    const auto spoken = SPOKEN_NAMES.find(pView);
    return spoken == SPOKEN_NAMES.end() ? std::string_view() : spoken->second;
}

void View::NameScreen(std::string_view pName) {
    ScreenReader::NameScreen(pName);
}

} // namespace Quillon::Kinetra
