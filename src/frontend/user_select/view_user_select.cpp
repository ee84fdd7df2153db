/*
 * Fills the profile slots and leads from a chosen player to the next view. The view sets its mode
 * from the token, then asks for data through its mediator; the mediator's listeners pass back
 * either the saved profiles or temporary players built from the teams, depending on that mode. An
 * empty list of profiles starts the first run, in which the coach waits off to the side until the
 * tour popup is gone.
 */
#include "frontend/user_select/view_user_select.h"

#include "data/data_manager.h"
#include "data/user_proxy.h"
#include "frame/popups/popup_modal.h"
#include "frontend/user_select/temp_players.h"
#include "shared/sound_choices.h"
#include "shared/user_selection_tokens.h"

#include <QDir>

namespace Quillon::Kinetra {

namespace {

// Counted in sizes of the panel itself: a panel of 400 by 600 starts at an offset of (1200,
// -1800).
constexpr float COACH_SIZES_AWAY = 3;
constexpr float COACH_SLIDE_SECONDS = 0.4f;

/// With "~" for the home folder, so that it fits a narrow screen.
std::string ShortFolder(const std::filesystem::path& pFolder) {
    QString folder = QString::fromStdString(pFolder.string());
    // The slash is part of the test, so that with the home folder /home/kid, /home/kid/data
    // becomes ~/data but /home/kids/data stays whole.
    if (const QString home = QDir::homePath(); folder.startsWith(home + '/'))
        folder.replace(0, home.size(), QStringLiteral("~"));
    return folder.toStdString();
}

} // namespace

ViewUserSelectMediator::ViewUserSelectMediator(View& pView) : ViewMediatorOf(pView) {
    // Both lists are asked for in either mode, and this pair of listeners lets just one through:
    // profiles normally, teams for group play.
    Listen<UserList>(Notifications::DATA_MANAGER_USER_DATA_RETRIEVED, [this](const UserList& pUsers) {
        if (!GetView().IsInTempUserMode())
            GetView().UpdateUserSelections(pUsers);
    });
    Listen<TeamList>(Notifications::DATA_MANAGER_ALL_TEAMS_RETRIEVED, [this](const TeamList& pTeams) {
        if (GetView().IsInTempUserMode())
            GetView().UpdateUserSelections(MakeTempPlayers(pTeams));
    });
    // Other popups can close over this screen too, so the name is checked before the coach is
    // brought in.
    Listen<PopupToken>(Notifications::POPUP_MANAGER_REMOVED, [this](const PopupTokenPtr& pToken) {
        if (pToken->GetPopupName() == PopupName::PopupFtux_ViewUserSelect)
            GetView().AnimateInCoach();
    });
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettingsNoUser); });
}

void ViewUserSelectMediator::OnRegister() {
    SendNotification(Notifications::REMOTE_DATA_MANAGER_SEND_DATA);
}

void ViewUserSelectMediator::RequestData() {
    SendNotification(Notifications::DATA_MANAGER_GET_USER_DATA);
    SendNotification(Notifications::DATA_MANAGER_GET_ALL_TEAMS);
}

void ViewUserSelectMediator::BeginFirstRun() {
    SendNotification(Notifications::PERSISTENT_HUD_HIDE_ELEMENTS, HUDButtons{HUDButton::Settings});
    RequestPopup(PopupName::PopupFtux_ViewUserSelect);
}

void ViewUserSelectMediator::TellOfDamagedData() {
    const std::optional<std::filesystem::path> copy = DataManager::Instance().TakeDamagedCopy();
    if (!copy)
        return;
    RequestPopup(std::make_shared<PopupModalToken>(
        PopupName::PopupModal, nullptr, false, "SOME SAVED DATA COULD NOT BE READ",
        fmt::format("Part of what this device had saved for the players or grown-ups was damaged and could not be "
                    "read. Everything that could be read has been kept. The damaged file is kept as {} in {}",
                    copy->filename().string(), ShortFolder(copy->parent_path())),
        "Okay"));
}

// The player is set before the sound choices are applied and the next view is asked for, as both
// come after the choice of player. An empty outfit leads to the choice of a team; temporary
// players are made with an outfit and go straight home.
void ViewUserSelectMediator::SelectUser(const UserDataPtr& pUser) {
    PlaySound("ButtonClick");
    GetUserProxy()->SetUser(pUser);
    ApplyPlayerSoundChoices();
    RequestLoadView(pUser->Outfit.empty() ? ViewName::ViewTeamSelect : ViewName::ViewHome);
}

void ViewUserSelect::OnEnterUse() {
    const auto token = TokenAs<ViewUserSelectToken>();
    // Without a token of this type the screen shows the saved profiles. The mode must be set
    // before any data arrives, since the mediator's listeners choose by it.
    _tempUserMode = token && token->isTempUser;
    Mediator::GetUserProxy()->SetTempUser(_tempUserMode);
    // However the app came back here, what is heard follows the switches of the settings without a player.
    ApplyNoPlayerSoundChoices();
    if (_tempUserMode)
        NameScreen("Choose your fan. Pick anyone to play together!");
    for (const auto& slot : _userSelections)
        slot->OnUserSelected.Add(Use(), [this](const UserDataPtr& pUser) { GetMediator().SelectUser(pUser); });
    ScreenReader::Say(Constants::CALLOUT_USER_SELECT);
}

void ViewUserSelect::OnStart() {
    Mediator::PlayMusic("MainWithCrowdAmbient");
    // Raised before the request, so that a list sent back during the call itself is accepted.
    _awaitingProfiles = true;
    GetMediator().RequestData();
    GetMediator().TellOfDamagedData();
}

void ViewUserSelect::UpdateUserSelections(const UserList& pUsers) {
    // Takes the first list after the request and ignores later ones, which would otherwise fill
    // the slots again and could start the first run twice.
    if (!std::exchange(_awaitingProfiles, false))
        return;
    for (const auto& slot : _userSelections) {
        const int index = slot->UserIndex();
        const auto saved = std::ranges::find(pUsers, index, &UserData::Index);
        // A slot without a saved profile gets a new record, which needs the slot's index written
        // into it. The record goes to the slot only and is not saved here.
        const UserDataPtr user = saved != pUsers.end() ? *saved : std::make_shared<UserData>();
        user->Index = index;
        slot->InitializeComponent(user, index == 0);
    }
    if (!pUsers.empty())
        return SayCoachQuestion();
    // Reached only with saved profiles, as the temporary list is not empty. The coach's question
    // is left for AnimateInCoach, after the tour.
    GetMediator().BeginFirstRun();
    const Vec2 size = _coachPanel->Size();
    _coachPanel->SetOffset({size.x * COACH_SIZES_AWAY, -size.y * COACH_SIZES_AWAY});
}

void ViewUserSelect::AnimateInCoach() {
    Tweens().Offset(_coachPanel, {}, COACH_SLIDE_SECONDS);
    SayCoachQuestion();
}

// Said as the coach shows it. Playing together, the screen's name holds it.
void ViewUserSelect::SayCoachQuestion() {
    if (!_tempUserMode.Get())
        ScreenReader::Say(_coachQuestion.Get(), ScreenReader::Manner::Queue);
}

} // namespace Quillon::Kinetra
