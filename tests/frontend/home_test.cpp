/*
 * Plays through the home screen, the profile and the first-run tours as different players with
 * different input hands. Each test builds a store of users, starts an App on it, chooses a player
 * with Become and opens a view or popup. It then compares what is shown, focused, spoken or
 * stored.
 */
#include "data/user_proxy.h"
#include "frame/bus/relay_mediator.h"
#include "support/home.h"

namespace Quillon::Kinetra {
namespace {

// Adds a parent to the users. The test of the nudge builds its store without one.
Sample::Store Family(UserList pUsers) {
    return {.users = std::move(pUsers), .parent = Sample::Parent(App::StartTime())};
}

// Gives the name of the first focused element, or an empty string when nothing has the focus.
std::string Focused(const App& pApp) {
    for (const auto& element : pApp.Elements())
        if (element.focused)
            return element.name;
    return {};
}

TEST(Home, OffersThePlanOnlyToThoseWhoHaveOneAndMarksItUntilItIsDone) {
    const UserDataPtr done = Sample::FullPlayer(1, App::StartTime());
    const UserDataPtr due = Sample::FullPlayer(2, App::StartTime());
    // Both players have a plan. One finished it a minute ago and the other a day ago, so the badge
    // is due for slot 2 alone, while the new player in slot 0 is not offered the plan at all.
    done->ActivityPlanLastCompleted = App::StartTime().addSecs(-60);
    due->ActivityPlanLastCompleted = App::StartTime().addDays(-1);
    App app(Family({Sample::NewPlayer(0), done, due}));
    for (const int slot : {0, 1, 2}) {
        app.Become(slot).Open(ViewName::ViewHome);
        EXPECT_EQ(app.Find("Activity Plan").has_value(), slot > 0);
        EXPECT_EQ(Scene::Find("activityPlanBadge")->ActiveInHierarchy(), slot == 2);
    }
}

TEST(Home, AGameIsEnteredByTheWayThatSuitsThePlayersHands) {
    const struct {
        Hand hand;
        bool withKeyboard;
        ViewName view;
    } cases[] = {{Hand::Pointer, false, ViewName::ViewGameLobbies},
                 {Hand::ScreenReader, false, ViewName::ViewTutorial},
                 {Hand::Keyboard, true, ViewName::ViewGameLobbies},
                 // Keys move the screen reader's focus, but are no keyboard of the kind that the help is for.
                 {Hand::ScreenReader, true, ViewName::ViewTutorial}};
    for (const auto& [hand, withKeyboard, view] : cases) {
        App app(Family({Sample::NewPlayer()}), {.hand = hand});
        app.Become(0).Open(ViewName::ViewHome);
        SkipGreeting(app);
        const Scope scope;
        ViewTokenPtr request;
        const auto spy = std::make_shared<RelayMediator>("Spy", scope);
        // The spy keeps the token of the latest request to load a view, so the test can check
        // which view was asked for and which game went along with it.
        spy->Listen<ViewToken>(Notifications::VIEW_MANAGER_LOAD_VIEW, [&](auto pToken) { request = pToken; });
        Facade::RegisterMediator(spy);

        // Tab tells the app that keys are in use before the game is chosen. With the keyboard hand
        // this brings up the help on controls first; with a screen reader the tutorial must be
        // requested directly.
        if (withKeyboard)
            app.Key(KeyCode::Tab);
        app.Press("Catch Game");
        if (withKeyboard && hand == Hand::Keyboard) {
            app.WaitFor("Shake device or hit space to jump and catch footballs");
            app.Press("Okay");
        }
        ASSERT_TRUE(request);
        EXPECT_EQ(request->GetViewName(), view);
        // The fallback is a different game, so a request that carries none fails here instead of
        // passing by chance.
        EXPECT_EQ(request->Body.ValueOr(GameID::Tag), GameID::Catch);
    }
}

TEST(Home, TheNudgeComesBeforeSettingsAndNeverFollowsThePlayerOut) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(ViewName::ViewHome);
    app.Press("Avatar Room");
    // Long enough for a nudge that was still pending on the home view to turn up, had leaving not
    // cancelled it.
    app.Advance(3);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);

    app.Open(ViewName::ViewHome);
    app.Press("Settings");
    // The nudge does not appear in the instant of the press; nothing may be on top yet, and then
    // the wait must find it.
    app.Advance(0.1f);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    app.WaitForPopup(PopupName::PopupChildAssessmentNotification);
}

TEST(Home, ArrowKeysRunAlongTheListAndIntoTheTopBar) {
    App app(Family({Sample::FullPlayer(0, App::StartTime())}), {.width = 1280, .height = 720, .hand = Hand::Keyboard});
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    // Moves the focus to the start by Tab, presses one key and returns where the focus ended up,
    // so each expectation below is independent of the one before.
    const auto after = [&](std::string_view pStart, KeyCode pKey) {
        app.TabTo(pStart);
        app.Key(pKey);
        return Focused(app);
    };
    EXPECT_EQ(after("Workouts", KeyCode::LeftArrow), "Activity Plan");
    EXPECT_EQ(after("Catch Game", KeyCode::RightArrow), "Settings");
    EXPECT_EQ(after("Settings", KeyCode::DownArrow), "Activity Plan");
    // In portrait the list is walked with Up and Down instead of Left and Right, and Up from its
    // first entry leads into the top bar.
    app.Turn();
    EXPECT_EQ(after("Workouts", KeyCode::DownArrow), "Check In");
    EXPECT_EQ(after("Activity Plan", KeyCode::UpArrow), "Avatar Room");
}

TEST(MyProfile, ShowsTheActivePlayerAndItsPanelsReturnAfterTheSettings) {
    const UserDataPtr full = Sample::FullPlayer(0, App::StartTime());
    // A pending celebration is what lights the badge for new items; the second player has none.
    full->NewCelebrationsString = "7";
    App app(Family({full, Sample::NewPlayer(1)}));
    for (const int slot : {0, 1}) {
        app.Become(slot).Open(ViewName::ViewMyProfile);
        EXPECT_EQ(app.Shows("3,400"), slot == 0) << app.Describe();
        EXPECT_EQ(Scene::Find("newItemsBadge")->ActiveSelf(), slot == 0);
    }
    // An empty detour closes the settings straight away. The others open a further screen from
    // there first, and closing that must bring the profile's panels back as well.
    for (const std::string_view detour : {"", "Accessibility", "Parent Dashboard"}) {
        app.Press("Settings");
        EXPECT_FALSE(Scene::Find("skillPanel")->ActiveSelf());
        if (!detour.empty())
            app.Press(detour);
        app.Press("Close");
        EXPECT_TRUE(app.Find("View All Achievements")) << detour;
    }
    // The same return by Escape, which has to work from the settings and from a screen opened out
    // of them.
    for (const std::string_view detour : {"", "Accessibility"}) {
        app.Press("Settings");
        if (!detour.empty())
            app.Press(detour);
        app.Key(KeyCode::Escape);
        app.Advance(1);
        EXPECT_TRUE(app.Find("View All Achievements")) << "Escape after " << detour;
    }
}

TEST(Tours, TheHomeTourKeepsItsPageWhenTurnedAndCannotBeSkippedThrough) {
    const UserDataPtr player = Sample::FullPlayer(0, App::StartTime());
    player->HasSeenFtux = false;
    App app(Family({player}), {.width = 1024, .height = 768});
    app.Become(0).Open(ViewName::ViewHome);
    app.WaitForPopup(PopupName::PopupFtux_ViewHome);
    const auto& lines = Defines::FTUX_VO_Callouts.at(Defines::FTUX_View::Home);
    for (size_t page = 0; page < lines.size(); ++page) {
        // The page must survive the turn of the screen. Of the two quick taps just one may turn
        // the page, since the next round expects the very next line; the wait then lets the change
        // finish.
        app.Turn();
        EXPECT_TRUE(app.Shows(lines[page])) << app.Describe();
        app.Tap({0.5f, 0.5f});
        app.Tap({0.5f, 0.5f});
        app.Advance(0.6f);
    }
    app.WaitForView(ViewName::ViewMyProfile);
    // The home tour hands over to the profile, so the first run is not finished yet and must not
    // be stored as seen.
    EXPECT_FALSE(app.Stored().users[0]->HasSeenFtux);
}

TEST(Tours, EscapeClosesATourWithoutTurningItsPageOrEndingIt) {
    const UserDataPtr player = Sample::FullPlayer(0, App::StartTime());
    player->HasSeenFtux = false;
    App app(Family({player}), {.hand = Hand::Keyboard});
    app.Become(0).Open(ViewName::ViewHome);
    app.WaitForPopup(PopupName::PopupFtux_ViewHome);
    const auto& lines = Defines::FTUX_VO_Callouts.at(Defines::FTUX_View::Home);
    app.Key(KeyCode::Escape);
    app.Advance(1);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    // Escape must not also act as the key that continues: the second line may not appear, and the
    // tour stays unseen in the store so that it can be offered again.
    EXPECT_FALSE(app.Shows(lines[1]));
    EXPECT_EQ(app.CurrentView(), ViewName::ViewHome);
    EXPECT_FALSE(app.Stored().users[0]->HasSeenFtux);
}

TEST(Tours, TheShortTourEndsTheFirstRunItself) {
    const UserDataPtr player = Sample::NewPlayer();
    player->HasSeenFtux = false;
    App app(Family({player}), {.hand = Hand::ScreenReader});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Become(0).Open(PopupName::PopupFtux);
    // What the screen below said is heard first. Each page says which of how many it is.
    app.Advance(1);
    EXPECT_THAT(std::vector(app.spoken.end() - 2, app.spoken.end()),
                testing::ElementsAre("Hey, I'm your coach. Double tap to continue.", "Page 1 of 4"));
    // The fourth press leaves the last page, which closes the popup and, unlike the home tour,
    // stores the first run as seen.
    for (int page = 0; page < 4; ++page) {
        app.Press("Continue");
        app.Advance(0.6f);
    }
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_TRUE(app.Stored().users[0]->HasSeenFtux);
}

} // namespace
} // namespace Quillon::Kinetra
