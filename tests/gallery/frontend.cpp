/*
 * Walks through player selection, team selection, the home view, the first-run tours and the
 * profile, and records them as pictures. Most players come from sample data built around the app's
 * start time, while FirstLaunch starts with no store at all. ShootPopup closes what it opened, and
 * ShootTour presses on to the end of a tour, so tests can chain both on one App.
 */
#include "data/game_id.h"
#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "shared/user_selection_tokens.h"
#include "support/gallery.h"
#include "support/home.h"

namespace Quillon::Kinetra {

namespace {

// One moment is read once and shared, so the dates of players and parent agree. The player numbers
// are 0, 1, 2 and 4: the last entry's number is not its position in the list.
Sample::Store Family() {
    const QDateTime now = App::StartTime();
    return {.users = {Sample::FullPlayer(0, now), Sample::NewPlayer(1), Sample::FullPlayer(2, now),
                      Sample::FullPlayer(4, now)},
            .parent = Sample::Parent(now)};
}

// Escape closes the popup again, so calls can follow one another over the same view. The suffix
// keeps names apart when one popup is shot several times, as in the loop over the games.
void ShootPopup(App& pApp, PopupName pName, Body pRequest = {}, std::string_view pSuffix = {}) {
    const auto token = std::make_shared<PopupToken>(pName);
    token->RequestBody = std::move(pRequest);
    pApp.Open(token);
    pApp.Advance(0.5f);
    Shoot(pApp, EnumName(pName) + std::string(pSuffix));
    pApp.Key(KeyCode::Escape);
}

// pPages must match the length of the tour, because Continue is pressed after every picture, the
// last one included. With 3 pages the names end in -1, -2 and -3, and the third press leaves the
// tour.
void ShootTour(App& pApp, PopupName pName, int pPages) {
    pApp.WaitForPopup(pName);
    for (int page = 1; page <= pPages; ++page) {
        pApp.Advance(1);
        Shoot(pApp, fmt::format("{}-{}", EnumName(pName), page));
        pApp.Press("Continue");
    }
}

} // namespace

TEST(Gallery, FirstLaunch) {
    App app;
    app.WaitForView(ViewName::ViewUserSelect);
    ShootTour(app, PopupName::PopupFtux_ViewUserSelect, 1);
    app.Advance(1);
    Shoot(app, "ViewUserSelect-empty");
    app.Press("New player, player 1");
    app.WaitForView(ViewName::ViewTeamSelect);
    ShootTour(app, PopupName::PopupFtux_TeamSelect, 1);
    app.Advance(1);
    Shoot(app, "ViewTeamSelect");
    app.Press("Tumbleton Llamas");
    app.Advance(1);
    Shoot(app, "ViewTeamSelect-marked");
}

TEST(Gallery, UserSelect) {
    App app(Family());
    app.WaitForView(ViewName::ViewUserSelect);
    app.Advance(0.5f);
    Shoot(app, "ViewUserSelect");
    ShootPopup(app, PopupName::PopupSettingsNoUser);
    ShootPopup(
        app, PopupName::PopupUserSelection,
        PopupUserSelectionRequestBody{true, "SELECT PLAYERS", "Who belongs to this group?", "Link", app.Profiles()});
    app.Open(std::make_shared<ViewUserSelectToken>(true));
    app.Advance(0.5f);
    Shoot(app, "ViewUserSelect-group");
    app.Press("Continue as player 1");
    app.WaitForView(ViewName::ViewHome);
    Shoot(app, "ViewHome-group");
}

TEST(Gallery, Home) {
    App app(Family());
    // Player 0 comes last on purpose for what follows: the links and the popups below are shot
    // over that player's home view.
    for (const int slot : {1, 0}) {
        app.Become(slot).Open(ViewName::ViewHome);
        SkipGreeting(app);
        // The greeting is started here by notification, so the picture falls a known 1.5 seconds
        // after its start.
        SendNotification(Notifications::PERSISTENT_HUD_COACH_MOMENT, "Greeting");
        app.Advance(1.5f);
        Shoot(app, slot == 1 ? "ViewHome" : "ViewHome-plan");
    }
    app.Advance(3);
    app.Press("Links");
    app.Advance(1);
    Shoot(app, "ViewHome-links");
    app.Press("Links");
    app.Advance(1);
    ShootPopup(app, PopupName::PopupSettings);
    ShootPopup(app, PopupName::PopupAccessibility);
    ShootPopup(app, PopupName::PopupNotification);
    for (const GameID game : EnumValues<GameID>())
        ShootPopup(app, PopupName::PopupTutorialAccessibility, game, "-" + EnumName(game));
}

TEST(Gallery, Tours) {
    const UserDataPtr player = Sample::NewPlayer();
    // Without this flag cleared the sample player would count as having seen the tours.
    player->HasSeenFtux = false;
    App app({.users = {player}});
    app.Become(0).Open(ViewName::ViewHome);
    app.Advance(0.5f);
    ShootTour(app, PopupName::PopupFtux_ViewHome, 6);
    // No Open is needed here: the last Continue of one tour leads on to the view of the next.
    app.WaitForView(ViewName::ViewMyProfile);
    ShootTour(app, PopupName::PopupFtux_ViewMyProfile, 3);
    app.WaitForView(ViewName::ViewAvatarRoom);
    ShootTour(app, PopupName::PopupFtux_ViewAvatarRoom, 1);

    app.Open(ViewName::ViewTeamSelect);
    app.Open(PopupName::PopupFtux);
    Shoot(app, "PopupFtux");
}

TEST(Gallery, MyProfile) {
    const UserDataPtr player = Sample::FullPlayer(0, App::StartTime());
    player->NewOutfitsString = "43";
    App app({.users = {player}});
    app.Become(0).Open(ViewName::ViewMyProfile);
    app.Advance(1);
    Shoot(app, "ViewMyProfile");
}

} // namespace Quillon::Kinetra
