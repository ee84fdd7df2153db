/*
 * Builds the home list for the current user and keeps keyboard navigation matched to it. Entering
 * use offers the buttons one by one, and the arrow keys follow that order; a change of orientation
 * relinks the list and the top bar. Once the view has animated in, the mediator starts the tour or
 * the coach, and the top bar is linked again.
 */
#include "frontend/home/view_home.h"

#include "data/user_proxy.h"
#include "frame/application_proxy.h"
#include "services/debug/debug_menu.h"
#include "shared/workouts/daily_workout_manager.h"

namespace Quillon::Kinetra {

namespace {

constexpr int DEBUG_MENU_PRESSES = 20;

Action Open(ViewName pView) {
    return [pView] { Mediator::RequestLoadView(pView); };
}

Action Play(GameID pGame) {
    return [pGame] { ViewHomeMediator::NavigateToGameLobby(pGame); };
}

} // namespace

void ViewHome::OnEnterUse() {
    UserProxy& user = *Mediator::GetUserProxy();
    _groupPlay = user.IsTempUser();
    if (_groupPlay)
        NameScreen("Group Play");
    _activityPlanNotification->SetActive(!user.CompletedActivityPlan());

    // A temporary user gets quick play even with an activity plan, as that test comes first.
    if (user.IsTempUser())
        Offer(_buttonGroupQuickplay, "Group Quickplay", Open(ViewName::ViewQuickplay));
    else if (user.HasActivityPlan())
        Offer(_buttonActivityPlan, "Activity Plan", Open(ViewName::ViewChildActivityPlan));
    Offer(_buttonWorkout, "Workouts", Open(ViewName::ViewWorkoutsMenu));
    Offer(_buttonSelfReporting, "Check In", Open(ViewName::ViewSelfReporting));
    Offer(_buttonTagGame, "Tag Game", Play(GameID::Tag));
    Offer(_buttonLightGame, "Red Light Green Light Game", Play(GameID::RedLightGreenLight));
    Offer(_buttonCatchGame, "Catch Game", Play(GameID::Catch));

    _progressBar->Initialize(user);
    DailyWorkoutManager::CheckDailyReset(user);
    // Comes after the offers because both handlers read the finished list.
    FollowOrientation([this](DeviceOrientation) {
        LinkList();
        HandlePersistentButtons();
    });

    _debugCorner->SetActive(AppSettings::IsDevelopmentBuild());
    _debugCorner->OnPointerUp.Add(Use(), [this](Vec2) { HandleDebugMenu(); });
}

void ViewHome::OnAnimateInComplete() {
    View::OnAnimateInComplete();
    GetMediator().LoadInEffect();
    HandlePersistentButtons();
}

// Appends to the list, so the order of calls is the order of navigation. The greeting is dropped
// here too because a game may open a popup instead of a view, and then no load-view notification
// would do it.
void ViewHome::Offer(const Handle<Button>& pButton, std::string pSpokenName, Action pAction) {
    pButton->SetActive(true);
    _list.emplace_back(pButton);
    Wire(pButton, std::move(pSpokenName), [this, pAction = std::move(pAction)] {
        pAction();
        GetMediator().DropGreeting();
    });
}

// The arrow keys run along the list, and leave it for the top bar at its ends.
void ViewHome::LinkList() {
    const TopBar& bar = TopBar::Get();
    // In group play the avatar room is no target: the left link is empty and up goes to the links
    // dropdown.
    const Handle<Selectable> avatar = _groupPlay ? Handle<Button>() : bar.AvatarRoomButton;
    const Handle<Selectable> above = _groupPlay ? bar.LinksDropdownButton : bar.AvatarRoomButton;
    const Handle<Selectable> settings = bar.SettingsButton;
    for (size_t i = 0; i < _list.size(); ++i) {
        const auto before = i > 0 ? _list[i - 1] : nullptr;
        const auto after = i + 1 < _list.size() ? _list[i + 1] : nullptr;
        // Portrait runs the list up and down with the bar's buttons at the sides; landscape runs
        // it left and right, so its last entry goes right to settings.
        if (OrientationManager::IsPortrait())
            SetExplicitNavigation(_list[i], before ? before : above, after, avatar, settings);
        else
            SetExplicitNavigation(_list[i], above, {}, before ? before : avatar, after ? after : settings);
    }
}

void ViewHome::HandlePersistentButtons() {
    if (ScreenReader::IsActive())
        return;
    const TopBar& bar = TopBar::Get();
    // The workouts button is offered to every user, so front and back exist. In landscape group
    // play the dropdown and settings lead down to the last entry instead of the first.
    const auto below = _groupPlay && !OrientationManager::IsPortrait() ? _list.back() : _list.front();
    SetExplicitNavigation(bar.AvatarRoomButton, {}, _list.front(), {}, bar.LinksDropdownButton);
    SetExplicitNavigation(bar.LinksDropdownButton, {}, below, {}, bar.SettingsButton);
    SetExplicitNavigation(bar.SettingsButton, {}, below, bar.LinksDropdownButton, {});
}

SceneObject& ViewHome::ScrollTo(SceneObject& pButton) {
    _scroll->Reveal(pButton);
    return pButton;
}

std::vector<SceneObject*> ViewHome::ScrollToGames() {
    return {&_buttonTagGame->Object(), &_buttonLightGame->Object(), &ScrollTo(_buttonCatchGame->Object())};
}

void ViewHome::HandleDebugMenu() {
    // Opens on presses 20, 40 and so on, as the count is not reset.
    if (++_debugCount % DEBUG_MENU_PRESSES == 0)
        DebugMenu::CreateMenu(*this, *Mediator::GetUserProxy());
}

} // namespace Quillon::Kinetra
