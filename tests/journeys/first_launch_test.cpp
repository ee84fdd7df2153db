/*
 * Takes a new child from an empty device through the tours, the making of an avatar and a first
 * workout, once each by pointer, keyboard and screen reader. The helpers build on each other: one
 * press and its view, then one tour, then an avatar, then a whole player. They rely on the order
 * in which the app opens its views and popups, so each must start on the screen where the one
 * before it ended. The tests then restart the app, change users or break off a tour, and check
 * that progress is kept and belongs to one child.
 */
#include "data/user_proxy.h"
#include "support/home.h"

namespace Quillon::Kinetra {
namespace {

/// A new child on a new device, with one way of using it from start to finish.
class FirstLaunch : public testing::TestWithParam<Hand> {
protected:
    void Go(std::string_view pControl, ViewName pView) {
        app.Press(pControl);
        app.WaitForView(pView);
    }

    // Expects the tour's lines in their listed order, one page for each, and presses Continue on
    // each page.
    void TakeTour(PopupName pTour, Defines::FTUX_View pLines) {
        app.WaitForPopup(pTour);
        for (const std::string& line : Defines::FTUX_VO_Callouts.at(pLines)) {
            app.WaitFor(line);
            // Said after the page before has said which page it was.
            if (GetParam() == Hand::ScreenReader)
                app.AdvanceUntil([&] { return std::ranges::count(app.spoken, line) > 0; }, 2);
            app.Press("Continue");
        }
        // Waits for this tour to go, not for an empty screen, since another popup may follow it
        // directly.
        app.AdvanceUntil([&] { return app.TopPopup() != pTour; });
    }

    /// As far as the home screen, where the home tour opens.
    void MakeAvatar(std::string_view pSlot, std::string_view pTeam, std::string_view pGender) {
        Go(pSlot, ViewName::ViewTeamSelect);
        TakeTour(PopupName::PopupFtux_TeamSelect, Defines::FTUX_View::TeamSelect);
        app.Press(pTeam);
        Go("Confirm", ViewName::ViewGenderSelect);
        app.Press(pGender);
        app.Press("Honey Skin");
        app.Press("Red Hair");
        Go("Confirm", ViewName::ViewHome);
    }

    // The home tour leads on to My Profile and that one to the avatar room with no press in
    // between. Both Backs are then needed to reach home, where the assessment notice opens and has
    // to be closed before other controls are used.
    void CreatePlayer(std::string_view pSlot, std::string_view pTeam, std::string_view pGender) {
        using Defines::FTUX_View;
        MakeAvatar(pSlot, pTeam, pGender);
        TakeTour(PopupName::PopupFtux_ViewHome, FTUX_View::Home);
        app.WaitForView(ViewName::ViewMyProfile);
        TakeTour(PopupName::PopupFtux_ViewMyProfile, FTUX_View::MyProfile);
        app.WaitForView(ViewName::ViewAvatarRoom);
        TakeTour(PopupName::PopupFtux_ViewAvatarRoom, FTUX_View::AvatarRoom);
        Go("Back", ViewName::ViewMyProfile);
        Go("Back", ViewName::ViewHome);
        app.WaitForPopup(PopupName::PopupChildAssessmentNotification);
        app.Press("Okay");
    }

    void EarnALootBox() {
        Go("Workouts", ViewName::ViewWorkoutsMenu);
        Go("Push Ups", ViewName::ViewWorkout);
        app.Press("Start");
        // Thirty-five seconds of play, stopped early, is enough for the loot box that opens over
        // the workouts menu.
        app.Advance(35);
        app.Press("Stop");
        Go("Okay", ViewName::ViewWorkoutsMenu);
        app.WaitForPopup(PopupName::PopupLootBox);
        app.Press("Close");
        app.Advance(5);
    }

    /// Everything that the home screen and My Profile say.
    std::string ReadOwnScreens() {
        // The greeting is skipped on arrival and again after Back, so that the text holds only the
        // lasting content and two readings can be compared as whole strings.
        SkipGreeting(app);
        std::string said;
        const auto read = [&] {
            app.Advance(1);
            for (const Driver::Element& element : app.Elements())
                said += element.name + "\n";
        };
        read();
        Go("Avatar Room", ViewName::ViewMyProfile);
        read();
        app.Press("Back");
        SkipGreeting(app);
        return said;
    }

    void ChangeUser() {
        app.Press("Settings");
        Go("Change User", ViewName::ViewUserSelect);
    }

    // No data is passed in, so the device starts without any player.
    App app{{}, {.hand = GetParam()}};
};

TEST_P(FirstLaunch, FromTheFirstTourToALootBoxThatIsStillThereAfterARestart) {
    app.WaitForView(ViewName::ViewUserSelect);
    TakeTour(PopupName::PopupFtux_ViewUserSelect, Defines::FTUX_View::UserSelect);
    CreatePlayer("New player, player 2", "Inkwell Octopuses", "Girl");
    // Counted before the workout, so that the outfit from the loot box shows as exactly one more
    // after the restart.
    const size_t startingOutfits = app.Player().GetPlayerOwnedOutfits().size();
    EarnALootBox();
    const int points = app.Player().TotalPlayPointsAllTime();
    EXPECT_GT(points, 0);
    app.Press("Back");
    const std::string firstChild = ReadOwnScreens();
    EXPECT_THAT(firstChild, testing::HasSubstr("Avatar Room, new item available"));

    app.Restart();
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Continue as player 2");
    // The whole text of both screens must match, which also covers the new-item mark seen before
    // the restart.
    EXPECT_EQ(ReadOwnScreens(), firstChild);
    EXPECT_EQ(app.Player().TotalPlayPointsAllTime(), points);
    EXPECT_EQ(app.Player().GetPlayerOwnedOutfits().size(), startingOutfits + 1);
    EXPECT_EQ(app.Player().Team()->Name, "Inkwell Octopuses");
    EXPECT_EQ(app.Player().Gender(), "Girl");

    // A second child starts from nothing, and takes nothing from the first.
    ChangeUser();
    CreatePlayer("New player, player 1", "Dozeville Sloths", "Boy");
    EXPECT_TRUE(app.Find("Next costume 0 percent"));
    EXPECT_FALSE(app.Shows("new item"));
    EXPECT_EQ(app.Player().TotalPlayPointsAllTime(), 0);
    // A second child has the same starting outfits, without the one that the first child won.
    EXPECT_EQ(app.Player().GetPlayerOwnedOutfits().size(), startingOutfits);
    ChangeUser();
    app.Press("Continue as player 2");
    EXPECT_EQ(ReadOwnScreens(), firstChild);
}

TEST_P(FirstLaunch, AHomeTourStoppedByEscapeLeavesEveryControlOfTheScreenWorking) {
    app.WaitForView(ViewName::ViewUserSelect);
    TakeTour(PopupName::PopupFtux_ViewUserSelect, Defines::FTUX_View::UserSelect);
    MakeAvatar("New player, player 1", "Dozeville Sloths", "Boy");
    app.WaitForPopup(PopupName::PopupFtux_ViewHome);
    // Escape is pressed only when the first page is up, so it is the tour that receives it.
    app.WaitFor("Page 1 of 6");
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });

    app.Press("Settings");
    app.WaitForPopup(PopupName::PopupSettings);
    app.Press("Close");
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    // By keys too, whatever the hand.
    app.TabTo("Settings");
    app.Key(KeyCode::Return);
    app.WaitForPopup(PopupName::PopupSettings);
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    Go("Workouts", ViewName::ViewWorkoutsMenu);

    // Its first run is not over, so it is listed as new; it goes on where it stopped, at the home tour.
    app.Press("Back");
    app.WaitForView(ViewName::ViewHome);
    app.WaitForPopup(PopupName::PopupFtux_ViewHome);
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    ChangeUser();
    // The slot still reads as a new player, but it opens the home screen and not the team choice,
    // because the avatar was already made.
    Go("New player, player 1", ViewName::ViewHome);
    app.WaitForPopup(PopupName::PopupFtux_ViewHome);
}

// Looked up by the parameter's position, so the order must match the values below: position 1 is
// Keyboard in both. The test framework allows only letters, digits and underscores in these names.
constexpr const char* HAND_NAMES[] = {"Pointer", "Keyboard", "ScreenReader"};
INSTANTIATE_TEST_SUITE_P(By, FirstLaunch, testing::Values(Hand::Pointer, Hand::Keyboard, Hand::ScreenReader),
                         [](const auto& pInfo) { return HAND_NAMES[pInfo.index]; });

} // namespace
} // namespace Quillon::Kinetra
