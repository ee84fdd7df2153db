/*
 * Runs the settings popup: sound switches, the team and ways out to other screens. It hides a
 * visible coach on opening and keeps two flags, one for having hidden it and one for having handed
 * on to another screen or popup. RequestClose, where the ways out meet, brings the coach back only
 * if it was hidden and nothing was handed on. Each handler that hands on must therefore set its
 * flag before it closes.
 */
#include "frontend/settings/popup_settings.h"

#include "data/parent_proxy.h"
#include "data/user_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/helpers/helpers.h"
#include "frame/views/view_manager.h"
#include "frontend/top_bar/persistent_hud.h"
#include "shared/sound_choices.h"

namespace Quillon::Kinetra {

namespace {

void TrackLeavingAvatarRoom() {
    if (ViewManager::CurrentViewName() != ViewName::ViewAvatarRoom)
        return;
    const UserProxy& user = *Mediator::GetUserProxy();
    Mediator::TrackEvent(
        AnalyticsToken(Analytics::AVATAR_ROOM_LEAVE_SCREEN,
                       {{"equippedOutfit", user.Outfit()}, {"unlockedOutfits", user.TotaOutfitsUnlockedAllTime()}}));
}

} // namespace

void PopupSettings::OnEnterUse() {
    // Without a player the switches act on the device's sound choices and the team button is
    // hidden.
    const bool hasPlayer = !_noUserModalMode && Mediator::GetUserProxy()->GetUser();
    WireSoundToggles(Use(), *_soundToggle, *_musicToggle, hasPlayer ? SoundChoices::OfPlayer : SoundChoices::OfDevice);
    _teamButton->SetActive(hasPlayer);
    if (hasPlayer)
        ShowTeam();

    Wire(_accessibilityButton, "Accessibility", [this] { OnAccessibilityClicked(); });
    Wire(_teamButton, "Team", [this] { OnTeamSelected(); });
    Wire(_userButton, "Change User", [this] { OnUserSelected(); });
    Wire(_parentDashboardButton, "", [this] { OnParentDashboardSelected(); });
    Wire(_teacherDashboardButton, "Teacher Dashboard", [this] { LeaveFor(ViewName::ViewTeacherQuickplay); });
    Wire(_closeButton, "Close", [this] { OnExit(); });
    if (!ScreenReader::IsEnabled())
        _accessibilityButton->Select();

    const PersistentHUD* hud = Scene::FindComponent<PersistentHUD>();
    // Remembers whether the coach was showing, so that closing does not call up one that was
    // already away. Without a HUD there is none to hide.
    _coachHidden = hud && hud->IsCoachActive();
    // A true left from an earlier use would keep the coach away after a plain close.
    _handedOn = false;
    if (_coachHidden)
        SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
}

void PopupSettings::ShowTeam() {
    const TeamDataPtr team = Mediator::GetUserProxy()->Team();
    // Without a team the icon and colour stay as they are.
    if (!team)
        return;
    _teamIcon = AssetManager::Instance().GetSprite(team->Abbreviation, BundleType::Team);
    _teamColour = Helpers::ColorHelper::HexToColor(team->BackgroundHex);
}

void PopupSettings::OnAccessibilityClicked() {
    // Passes on whether the coach was hidden, as that popup now has the task of bringing it back.
    Mediator::RequestPopup(PopupName::PopupAccessibility, {}, _coachHidden);
    _handedOn = true;
    RequestClose();
}

void PopupSettings::OnTeamSelected() {
    TrackLeavingAvatarRoom();
    LeaveFor(ViewName::ViewTeamSelect);
}

void PopupSettings::OnUserSelected() {
    // Must come before the player is cleared, because the event reads the outfit from the proxy.
    TrackLeavingAvatarRoom();
    Mediator::GetUserProxy()->SetUser(nullptr);
    // The last player's mutes go with them: what is heard now follows the switches of the screens without a player.
    ApplyPlayerSoundChoices();
    LeaveFor(ViewName::ViewUserSelect);
}

void PopupSettings::OnParentDashboardSelected() {
    // Already on the dashboard, so it is loaded again without asking for the passcode.
    if (ViewManager::CurrentViewName() == ViewName::ViewParentDashboard)
        return LeaveFor(ViewName::ViewParentDashboard);
    const bool registered = Mediator::GetParentProxy()->ParentData()->Initialized;
    Mediator::RequestPopup(registered ? PopupName::PopupParentPasscode : PopupName::PopupParentRegistration);
    _handedOn = true;
    RequestClose();
}

void PopupSettings::OnExit() {
    Answer("exit");
}

void PopupSettings::LeaveFor(ViewName pView) {
    Mediator::RequestLoadView(pView);
    _handedOn = true;
    RequestClose();
}

// Also for Escape, which closes without an answer.
void PopupSettings::RequestClose() {
    if (!IsClosing() && _coachHidden && !_handedOn)
        SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
    Popup::RequestClose();
}

} // namespace Quillon::Kinetra
