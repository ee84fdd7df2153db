/*
 * Plays through the settings popup in a running App and checks what comes of it: the volumes in
 * AudioManager, the stored profiles, the coach, and the view or popup that follows. Players()
 * supplies the store that these tests mostly start from. The audio managers are reached through
 * static calls, so the volumes are read straight from them, while the switches are read through
 * the driver's elements. Several tests go from player selection to a player and back, because that
 * change is where sound choices are handed over or dropped.
 */
#include "data/user_proxy.h"
#include "frontend/top_bar/persistent_hud.h"
#include "services/audio/audio_manager.h"
#include "support/home.h"
#include "support/tracked_events.h"

namespace Quillon::Kinetra {
namespace {

// The parent stored here is what makes the parent area ask for a passcode rather than a
// registration.
Sample::Store Players(UserList pUsers = {Sample::NewPlayer(0), Sample::NewPlayer(1)}) {
    return {.users = std::move(pUsers), .parent = Sample::Parent(App::StartTime())};
}

TEST(Settings, SoundChoicesBelongToThePlayerAndThoseOfNobodyGoToTheNext) {
    App app(Players(), {.hand = Hand::ScreenReader});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Settings");
    app.Press("Music");
    EXPECT_EQ(app.spoken.back(), "Music OFF");
    EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 0);
    EXPECT_TRUE(app.Find("Sound Effects")->checked);
    EXPECT_FALSE(app.Find("Team"));
    app.Press("Close");

    app.Press("Continue as player 1");
    SkipGreeting(app);
    app.Press("Settings");
    // Music is not pressed for this player. It is off already, because the choice made before
    // anybody was selected came along with them.
    app.Press("Sound Effects");
    EXPECT_FALSE(app.Find("Music")->checked || app.Find("Sound Effects")->checked);
    // The stored flags mean muted: true belongs to an unchecked switch and a volume of 0.
    EXPECT_TRUE(app.Stored().users[0]->Music && app.Stored().users[0]->Sound);

    // Player 1 took the earlier choice along, so selection starts again with both sounds on, and
    // player 2 must not inherit the silence of player 1.
    app.Press("Change User");
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Settings");
    EXPECT_TRUE(app.Find("Music")->checked && app.Find("Sound Effects")->checked);
    EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 1) << "the switches show what is heard";
    EXPECT_EQ(AudioManager::SFX().GetVolume(), 1);
    app.Press("Close");
    app.Press("Continue as player 2");
    EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 1);
    EXPECT_EQ(AudioManager::SFX().GetVolume(), 1);
    // After a restart the volume of 0 can only come from the stored profile of player 1.
    app.Restart();
    app.Press("Continue as player 1");
    EXPECT_EQ(AudioManager::SFX().GetVolume(), 0);
}

TEST(Settings, EveryWayBackToPlayerSelectionHearsTheChoicesMadeWithoutAPlayer) {
    const struct {
        const char* way;
        ViewName from;
        std::vector<const char*> presses;
    } ways[] = {
        {"Change User", ViewName::ViewHome, {"Settings", "Change User"}},
        {"the parent dashboard's Back", ViewName::ViewParentDashboard, {"Back"}},
        {"the registration's Back", ViewName::ViewParentDashboardRegistration, {"Back"}},
        {"the registration's Cancel", ViewName::ViewParentDashboardRegistration, {"Cancel"}},
        {"the teacher dashboard's Back", ViewName::ViewTeacherQuickplay, {"Back"}},
        {"deleting every player", ViewName::ViewParentProfileManager, {"Delete data", "Delete all"}},
    };
    // Each way starts from a muted player, so the volumes have to go from 0 to 1 on return. Were
    // the player's sound on, a way that forgets to reset it would pass unnoticed.
    for (const auto& [way, from, presses] : ways) {
        SCOPED_TRACE(way);
        const UserDataPtr muted = Sample::NewPlayer(0);
        muted->Music = muted->Sound = true;
        App app(Players({muted}));
        app.WaitForView(ViewName::ViewUserSelect);
        app.Press("Continue as player 1");
        SkipGreeting(app);
        ASSERT_EQ(AudioManager::BGM().GetBaseVolume(), 0);
        // The app is at home already once the greeting has been skipped, so that way needs no view
        // opened.
        if (from != ViewName::ViewHome)
            app.Open(from);
        for (const char* press : presses)
            app.Press(press);
        app.WaitForView(ViewName::ViewUserSelect);
        EXPECT_EQ(AudioManager::BGM().GetBaseVolume(), 1);
        EXPECT_EQ(AudioManager::SFX().GetVolume(), 1);
        // Deleting every player leaves an empty device, which offers no Settings button to press.
        if (app.Profiles().empty())
            continue;
        app.Press("Settings");
        EXPECT_TRUE(app.Find("Music")->checked && app.Find("Sound Effects")->checked)
            << "the switches show what is heard";
    }
}

TEST(Settings, TheKeyboardHelpShowsAGamesKeysOnlyForOneOfTheGames) {
    App app(Players(), {.hand = Hand::Keyboard});
    app.WaitForView(ViewName::ViewUserSelect);
    // The body may hold anything, so three wrong kinds are tried beside the real game: nothing at
    // all, a GameID of 7, and a text instead of a GameID. The general keys, such as Pause, must
    // show in every case.
    for (const auto& [body, shown] : std::vector<std::pair<Body, bool>>{
             {GameID::Catch, true}, {Body(), false}, {static_cast<GameID>(7), false}, {"Catch", false}}) {
        Mediator::RequestPopup(PopupName::PopupTutorialAccessibility, {}, body);
        app.WaitForPopup(PopupName::PopupTutorialAccessibility);
        EXPECT_EQ(app.Shows("Jump and catch footballs"), shown);
        EXPECT_EQ(app.Shows("Change lanes"), shown);
        EXPECT_TRUE(app.Shows("Pause"));
        app.Press("Close");
        app.Advance(1);
    }
}

TEST(Settings, OpensWithoutATeamAndGivesTheCoachBack) {
    const UserDataPtr player = Sample::NewPlayer();
    player->TeamAbbreviation.clear();
    App app(Players({player}));
    // Announced before home opens, since showing a player without a team is what raises the error.
    app.ExpectError("The team passed to the outfit is null.");
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    const PersistentHUD& hud = *Scene::FindComponent<PersistentHUD>();

    app.Press("Settings");
    app.Press("Accessibility");
    app.WaitForPopup(PopupName::PopupAccessibility);
    EXPECT_FALSE(hud.IsCoachActive());
    app.Press("Okay");
    EXPECT_TRUE(hud.IsCoachActive());

    // A single Escape must bring the coach back, both from the settings themselves and from the
    // accessibility popup reached through them.
    for (const bool viaHelp : {false, true}) {
        app.Press("Settings");
        if (viaHelp)
            app.Press("Accessibility");
        EXPECT_FALSE(hud.IsCoachActive());
        app.Key(KeyCode::Escape);
        app.Advance(1);
        EXPECT_TRUE(hud.IsCoachActive()) << viaHelp;
    }
}

TEST(Settings, LeavingTheAvatarRoomThroughThemIsReported) {
    App app(Players());
    TrackedEvents events;
    for (const ViewName view : {ViewName::ViewAvatarRoom, ViewName::ViewMyProfile}) {
        app.Become(0).Open(view);
        app.Open(PopupName::PopupSettings);
        app.Press("Change User");
        app.WaitForView(ViewName::ViewUserSelect);
        // No user is selected any more at this point, yet the event still has to carry the outfit
        // that the player wore, so it cannot be put together from the state found here.
        EXPECT_FALSE(app.Player().GetUser());
        EXPECT_THAT(events.Named("AvatarRoomLeaveScreen"),
                    testing::ElementsAre(testing::Contains(testing::Pair("equippedOutfit", "Kinetra"))));
    }
}

TEST(Settings, TheParentAreaAsksToRegisterOrForThePasscode) {
    for (const bool registered : {false, true}) {
        // The two stores differ in their players too, but it is the stored parent that decides
        // which popup opens.
        App app(registered ? Players() : Sample::Store{.users = {Sample::NewPlayer()}});
        app.Press("Settings");
        app.Press("Parent Dashboard");
        app.WaitForPopup(registered ? PopupName::PopupParentPasscode : PopupName::PopupParentRegistration);
    }
}

} // namespace
} // namespace Quillon::Kinetra
