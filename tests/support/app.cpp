/*
 * Runs the complete app under the driver and offers short cuts to any profile, view or popup. The
 * constructor writes the sample records and then starts the engine, which calls back into
 * OnStarted to launch the app and step its first frame. The short cuts wait for the start-up to
 * end, send the notification that the app itself listens to, and step until the view or popup has
 * arrived.
 */
#include "support/app.h"

#include "app/launch.h"
#include "data/data_manager.h"
#include "data/user_proxy.h"
#include "frame/bus/relay_mediator.h"
#include "frame/constants.h"
#include "frame/popups/popup_manager.h"
#include "frame/views/view_manager.h"

namespace Quillon::Kinetra {
namespace {

constexpr float POPUP_ENTRANCE_SECONDS = 0.5f;
/// The runner's practice opponents wear their presets without a team, which the renderer reports.
constexpr auto OPPONENT_WITHOUT_TEAM = "The team passed to the outfit is null.";

} // namespace

// The base is told not to start, because the records have to be in the data folder before the app
// launches and reads them.
App::App(const Sample::Store& pStore, Options pOptions) : Driver(std::move(pOptions), false) {
    if (!pStore.users.empty() || pStore.parent || pStore.teacher)
        Sample::Seed(DataFolder(), pStore);
    Restart();
}

// Keeps the date and clock time of the default options but reads them as UTC, so 09:30 there
// becomes 09:30 UTC whatever its own zone.
QDateTime App::StartTime() {
    const QDateTime start = Options().now;
    return QDateTime(start.date(), start.time(), Qt::UTC);
}

void App::OnStarted() {
    Launch();
    auto watch = std::make_shared<RelayMediator>("TestAppMediator", _watching);
    // A token without a body counts as 0 here. Once allowed, the error stays allowed until the
    // driver is destroyed.
    watch->Listen<ViewToken>(Notifications::VIEW_MANAGER_LOAD_VIEW, [this](const ViewTokenPtr& pToken) {
        if (pToken->GetViewName() == ViewName::ViewGameTag &&
            pToken->Body.ValueOr(0) != Constants::CHALLENGE_DIFFICULTY)
            AllowError(OPPONENT_WITHOUT_TEAM);
    });
    Facade::RegisterMediator(watch);
    _watch = std::move(watch);
    Step();
}

ViewName App::CurrentView() const {
    return ViewManager::CurrentViewName();
}

PopupName App::TopPopup() const {
    const auto& popups = Scene::FindComponent<PopupManager>()->ActivePopups();
    return popups.empty() ? PopupName::NONE : popups.back()->Name();
}

void App::WaitForView(ViewName pName) {
    const auto* views = Scene::FindComponent<ViewManager>();
    AdvanceUntil([&] { return CurrentView() == pName && !views->IsChanging(); });
}

void App::WaitForPopup(PopupName pName) {
    AdvanceUntil([&] { return TopPopup() == pName; });
    // The popup is listed before its entrance has ended, so this lets it come to rest.
    Advance(POPUP_ENTRANCE_SECONDS);
}

void App::WaitForStartUp() {
    // Either sign will do: a view that sorts after the splash, or any earlier view on record,
    // which shows that the app has already moved on.
    AdvanceUntil(
        [this] { return CurrentView() > ViewName::ViewSplash || ViewManager::PreviousViewName() != ViewName::NONE; });
}

UserProxy& App::Player() const {
    return *Facade::RetrieveProxy<UserProxy>();
}

UserList App::Profiles() const {
    // The lookup by abbreviation fills in the team; a user without an abbreviation is returned as
    // stored.
    const UserList users = Stored().users;
    for (const UserDataPtr& user : users)
        if (!user->TeamAbbreviation.empty())
            user->Team = DataManager::Instance().GetTeamByAbbreviation(user->TeamAbbreviation);
    return users;
}

App& App::Become(int pSlot) {
    WaitForStartUp();
    // A slot that no profile has leaves the active player as it was, without an error.
    for (const UserDataPtr& user : Profiles())
        if (user->Index == pSlot)
            Player().SetUser(user);
    return *this;
}

void App::Open(ViewName pName, Body pBody) {
    Open(std::make_shared<ViewToken>(pName, std::move(pBody)));
}

void App::Open(ViewTokenPtr pToken) {
    WaitForStartUp();
    SendNotification(Notifications::VIEW_MANAGER_LOAD_VIEW, pToken);
    WaitForView(pToken->GetViewName());
}

void App::Open(PopupName pName) {
    Open(std::make_shared<PopupToken>(pName));
}

void App::Open(PopupTokenPtr pToken) {
    WaitForStartUp();
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_LOAD_POPUP, pToken);
    WaitForPopup(pToken->GetPopupName());
}

} // namespace Quillon::Kinetra
