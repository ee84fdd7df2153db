/*
 * Fills the grid with one control per team, lets the user mark one, and stores the confirmed team
 * in the profile. On start the view asks for the teams through its mediator; the answer comes back
 * as a notification that builds the controls. A press goes through MarkTeam to ChooseTeam, which
 * keeps the team and brings up the confirm button, so Confirm relies on a choice made before it.
 */
#include "frontend/team_select/view_team_select.h"

#include "data/user_proxy.h"
#include "engine/io/preferences.h"
#include "frame/assets/asset_manager.h"
#include "frame/helpers/helpers.h"
#include "frame/rdebug.h"
#include "frame/views/view_manager.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view FIRST_RUN_PREFERENCE = "FTUX_Start";

constexpr float FIRST_POP_DELAY = 0.05f;
constexpr float POP_STAGGER = 0.025f;
constexpr float POP_STRENGTH = 0.2f;
constexpr float POP_SECONDS = 0.65f;
constexpr int POP_VIBRATIONS = 3;
constexpr float MARKED_SCALE = 1.2f;
constexpr float MARK_SECONDS = 0.2f;

} // namespace

void ComponentTeamSelection::Show(TeamDataPtr pTeam) {
    _team = std::move(pTeam);
    _button->SetText(_team->Name);
    _icon->SetSprite(AssetManager::Instance().GetSprite(_team->Abbreviation, BundleType::Team));
    _background = Helpers::ColorHelper::HexToColor(_team->BackgroundHex);
    _accent = Helpers::ColorHelper::HexToColor(_team->AccentHex);
}

void ComponentTeamSelection::SetMarked(bool pMarked) {
    // A tween killed halfway may have left the holder at an odd size, and the team marked before
    // stands at 1.2, so both start again from 1.
    _pulseHolder->SetLocalScale(1);
    _button->SetChecked(pMarked);
    _passedOver = !pMarked;
}

ViewTeamSelectMediator::ViewTeamSelectMediator(View& pView) : ViewMediatorOf(pView) {
    Listen<TeamList>(Notifications::DATA_MANAGER_ALL_TEAMS_RETRIEVED,
                     [this](const TeamList& pTeams) { GetView().BuildTeamControls(pTeams); });
    OnHUDButton(HUDButton::Confirm, [this] { Confirm(); });
    OnHUDButton(HUDButton::Back, [this] { GoBack(); });
}

void ViewTeamSelectMediator::OnRegister() {
    // A user who is past the introduction gets neither the popup nor the tracking that goes with
    // it.
    if (GetUserProxy()->HasSeenFtux())
        return;
    RequestPopup(PopupName::PopupFtux_TeamSelect);
    // Read before the key is set below; the other way round it would be found on the first run
    // too.
    const std::string startedBefore = Preferences::HasKey(FIRST_RUN_PREFERENCE) ? "True" : "False";
    TrackEvent(AnalyticsToken(Analytics::FTUX_START, {{"newUser", startedBefore}}));
    Preferences::SetInt(FIRST_RUN_PREFERENCE, 1);
    TrackTimedEventStart(Analytics::FTUX_COMPLETE);
}

void ViewTeamSelectMediator::ChooseTeam(TeamDataPtr pTeam) {
    _chosenTeam = std::move(pTeam);
    RDebug::Log("Selected Team: " + _chosenTeam->Name);
    SendNotification(Notifications::PERSISTENT_HUD_CHANGE_HEADER, _chosenTeam->Name);
    SendNotification(Notifications::PERSISTENT_HUD_SHOW_ELEMENTS, HUDButtons{HUDButton::Confirm});
    SendNotification(Notifications::PERSISTENT_HUD_SELECT_ELEMENT, HUDButton::Confirm);
}

void ViewTeamSelectMediator::Confirm() {
    UserProxy& user = *GetUserProxy();
    user.SetTeam(_chosenTeam);
    user.Save();
    // A profile without a skin tone still has its fan to pick; one that has it goes straight home.
    RequestLoadView(user.SkinTone().empty() ? ViewName::ViewGenderSelect : ViewName::ViewHome);
}

void ViewTeamSelectMediator::GoBack() {
    // During the introduction the view before is left out of account, so back leads to the user
    // select, as it does when there is no view before.
    const ViewName previous = GetUserProxy()->HasSeenFtux() ? ViewManager::PreviousViewName() : ViewName::NONE;
    RequestLoadView(previous == ViewName::NONE ? ViewName::ViewUserSelect : previous);
}

void ViewTeamSelect::BuildTeamControls(const TeamList& pTeams) {
    // A second answer must not double the grid. An empty one builds nothing and leaves room for a
    // later list, and front() below needs at least one control.
    if (!_teamComponent.empty() || pTeams.empty())
        return;
    for (const TeamDataPtr& team : pTeams) {
        auto& control = Templates::Instantiate<ComponentTeamSelection>("UI/Front/TeamControl", _teamControlParent);
        control.Show(team);
        control.GetButton()->OnClick.Add(Use(), [this, &control] { MarkTeam(control); });
        _teamComponent.emplace_back(control);
    }
    Scene::UpdateLayout();
    _teamComponent.front()->GetButton()->Select();
    StartRoutine(_popIns, PopIn());
    Mediator::PlaySound("TeamReveal");

    const UserProxy& user = *Mediator::GetUserProxy();
    // The saved team is found by name and marked as if pressed. This happens within the first pop
    // delay, so no control pops and the confirm button shows at once.
    if (user.HasSeenAvatarFtux() && user.Team())
        for (const auto& control : _teamComponent)
            if (control->Team()->Name == user.Team()->Name)
                MarkTeam(*control);
}

// Starts are staggered and overlap: the first control pops after 0.05 s, the fifth after about
// 0.15 s, while one pop lasts 0.65 s. A control that is gone by its turn is passed over, but its
// wait is still kept.
Routine ViewTeamSelect::PopIn() {
    co_await Wait::Seconds(FIRST_POP_DELAY);
    for (const auto& control : _teamComponent) {
        if (control)
            _popOut = Tweens().PunchScale(control->PulseHolder(), Vec3::All(POP_STRENGTH), POP_SECONDS, POP_VIBRATIONS);
        co_await Wait::Seconds(POP_STAGGER);
    }
}

void ViewTeamSelect::MarkTeam(ComponentTeamSelection& pControl) {
    // The marked team stays in reach of the keyboard and the screen reader; pressing it again does nothing.
    if (pControl.GetButton()->IsChecked())
        return;
    // No further control starts its pop, and the one that started last stops; those before it run to their end.
    _popIns.Reset();
    _popOut.Kill();
    // Ends the growth of the team marked before; left running, it would undo the scale that
    // SetMarked resets next.
    TweenFactory::Kill(TWEEN_ID_TEAM);
    for (const auto& control : _teamComponent)
        control->SetMarked(control.Get() == &pControl);
    Tweens().Scale(pControl.PulseHolder(), MARKED_SCALE, MARK_SECONDS).Ease(Ease::OutBack).Id(TWEEN_ID_TEAM);
    _scroll->Reveal(pControl);
    AnnouncePress(pControl.Team()->Name);
    GetMediator().ChooseTeam(pControl.Team());
}

} // namespace Quillon::Kinetra
