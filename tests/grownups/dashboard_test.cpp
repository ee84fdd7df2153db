/*
 * Checks the parent dashboard: which player is chosen on opening, how focus moves by arrow key,
 * the reading order of its sections, and when a new assessment brings up a warning. Most tests
 * start from Family(), whose dates are counted back from App::StartTime(), so the results do not
 * depend on the day of the run. Slots count from 0 and the shown names from 1, so slot 4 is Player
 * 5. What is on screen is read through the driver's elements, in the order in which it lists them.
 */
#include "engine/ui/focus.h"
#include "frame/bus/mediator.h"
#include "support/app.h"

#include <QAccessible>

namespace Quillon::Kinetra {
namespace {

/// Players in slots 0, 2 and 4. Slot 2 has one assessment, taken that long before the app starts.
Sample::Store Family(int pMonthsAgo = 7, int pDaysLater = 0) {
    UserList users;
    for (const int slot : {0, 2, 4})
        users.push_back(Sample::FullPlayer(slot, App::StartTime()));
    // The index here is the place in the list and not the slot: users[1] is the player of slot 2,
    // shown as Player 3.
    users[1]->AssessmentData.resize(1);
    // The months are taken off first and the days then added back. With 6 and 1 the assessment was
    // taken one day less than six months before the start.
    users[1]->AssessmentData[0].assessmentCompletedTime = App::StartTime().addMonths(-pMonthsAgo).addDays(pDaysLater);
    users[1]->ActivityData.resize(1);
    // The 150 is shown on the tile as 2.5 minutes, which makes it a number of seconds.
    users[1]->ActivityData[0] = {App::StartTime().addDays(-1), 150, Defines::Workouts::Lunges};
    return {.users = users, .parent = Sample::Parent(App::StartTime())};
}

// Counts by the beginning of the name, so a tile is found whatever follows in its text.
int Tiles(const Driver& pApp, std::string_view pBeginning) {
    return static_cast<int>(std::ranges::count_if(
        pApp.Elements(), [&](const Driver::Element& pElement) { return pElement.name.starts_with(pBeginning); }));
}

TEST(Dashboard, TheHighestSlotIsShownAndSlotOneHasTheFocus) {
    App app(Family(), {.hand = Hand::Keyboard});
    app.Open(ViewName::ViewParentDashboard);
    // The chosen player and the focused one differ here: Player 5, the highest slot, is checked,
    // while the focus is on Player 1.
    for (const auto& [name, checked] : {std::pair{"Player 1", false}, {"Player 3", false}, {"Player 5", true}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(app.Find(name));
        EXPECT_EQ(app.Find(name)->checked, checked);
    }
    EXPECT_TRUE(app.Find("Player 1")->focused);
    // Slot 1 is empty, and an empty slot gets no entry of its own.
    EXPECT_FALSE(app.Find("Player 2"));
    // Each slot is one of a choice, read as a check box whether chosen or not.
    for (ElementItem* slot : Focus::Get().Readable()) {
        if (slot->Name().startsWith("Player ")) {
            EXPECT_EQ(QAccessible::queryAccessibleInterface(slot)->role(), QAccessible::CheckBox)
                << slot->Name().toStdString();
        }
    }

    app.Press("Player 3");
    EXPECT_TRUE(app.Find("Player 3")->checked);
    EXPECT_FALSE(app.Find("Player 5")->checked);
    // Both tiles belong to the player of slot 2, so they show that the content followed the
    // choice.
    EXPECT_EQ(Tiles(app, "2.5 minutes of Lunges"), 1);
    EXPECT_EQ(Tiles(app, "Fitness Assessment complete"), 1);
}

TEST(Dashboard, TheArrowKeysGoFromTheHighestSlotDownUprightInRowsOfThreeAndOnItsSideInOne) {
    UserList users;
    // These slots give Players 1, 2, 4 and 6, with gaps, so the order on screen cannot be mistaken
    // for the slot numbers.
    for (const int slot : {0, 1, 3, 5})
        users.push_back(Sample::FullPlayer(slot, App::StartTime()));
    App app({.users = users, .parent = Sample::Parent(App::StartTime())}, {.hand = Hand::Keyboard});
    app.Open(ViewName::ViewParentDashboard);
    // Gives an empty name when nothing has the focus, which then fails the comparison, as each
    // expected name has text.
    const auto focused = [&] {
        for (const Driver::Element& element : app.Elements())
            if (element.focused)
                return element.name;
        return std::string();
    };
    const auto from = [&](const char* pStart, KeyCode pArrow) {
        app.TabTo(pStart);
        app.Key(pArrow);
        return focused();
    };
    using enum KeyCode;
    // On its side the players stand in one row: 6, 4, 2, 1. Upright, 6, 4 and 2 fill the first row
    // and 1 stands alone below 6. So Down from 6 reaches 1, but Down from 4 finds no player
    // beneath and goes on to the activities. At the end of a row the focus stays put and does not
    // wrap.
    const struct {
        bool portrait;
        const char* start;
        KeyCode arrow;
        std::string reached;
    } CASES[] = {
        {false, "Player 6", RightArrow, "Player 4"},      {false, "Player 2", RightArrow, "Player 1"},
        {false, "Player 1", RightArrow, "Player 1"},      {false, "Player 1", UpArrow, "Manage Profiles"},
        {false, "Player 6", LeftArrow, "Player 6"},       {false, "Player 4", DownArrow, "Previous page of activities"},
        {true, "Player 6", DownArrow, "Player 1"},        {true, "Player 1", UpArrow, "Player 6"},
        {true, "Player 2", RightArrow, "Player 2"},       {true, "Player 4", DownArrow, "Previous page of activities"},
        {true, "Player 1", LeftArrow, "Player 1"},        {true, "Player 2", UpArrow, "Manage Profiles"},
        {true, "Manage Profiles", DownArrow, "Player 6"},
    };
    for (const auto& given : CASES) {
        // Turns only when the case wants the other orientation. The cases are grouped by it, which
        // keeps the turns few.
        if (given.portrait != Screen::IsPortrait())
            app.Turn();
        // A player's card is read with the name on it.
        EXPECT_THAT(from(given.start, given.arrow), testing::StartsWith(given.reached))
            << given.start << " " << EnumName(given.arrow) << (given.portrait ? " upright" : " on its side");
    }
}

TEST(Dashboard, EachSectionIsReadWholeBeforeTheNext) {
    App app(Family(), {.hand = Hand::ScreenReader});
    app.Open(ViewName::ViewParentDashboard, app.Profiles().at(1));
    std::vector<std::string> read;
    for (const Driver::Element& element : app.Elements())
        read.push_back(element.name);
    // Gives the position of the first name with that beginning. A missing one is reported here and
    // the test goes on, with the position then being the length of the list.
    const auto at = [&](std::string_view pBeginning) {
        const auto found =
            std::ranges::find_if(read, [&](const std::string& pName) { return pName.starts_with(pBeginning); });
        EXPECT_NE(found, read.end()) << pBeginning;
        return found - read.begin();
    };
    EXPECT_LT(at("Recent activity"), at("2.5 minutes of Lunges"));
    EXPECT_LT(at("2.5 minutes of Lunges"), at("Fitness assessments"));
    EXPECT_LT(at("Fitness assessments"), at("Fitness Assessment complete"));
    EXPECT_LT(at("Fitness Assessment complete"), at("Charts"));
    // Compared apart from the chain above, which ends at Charts.
    EXPECT_LT(at("New assessment"), at("Activity plan"));
}

TEST(Dashboard, TheTokenChoosesTheChildAndAMissingOneIsIgnored) {
    App app(Family());
    UserDataPtr wanted = app.Profiles().at(1);
    app.Open(ViewName::ViewParentDashboard, wanted);
    EXPECT_TRUE(app.Find("Player 3")->checked);
    // Slot 5 is not among the app's players, so the choice falls back to the highest slot present,
    // which is Player 5 in slot 4.
    wanted = Sample::NewPlayer(5);
    app.Open(ViewName::ViewParentDashboard, wanted);
    EXPECT_TRUE(app.Find("Player 5")->checked);
}

TEST(Dashboard, ANewAssessmentWithinSixMonthsAsksFirst) {
    struct Case {
        int monthsAgo, daysLater;
        bool warns;
    };
    // The two cases stand on either side of the limit: a day short of six months still warns, and
    // exactly six months goes straight to the assessment.
    for (const Case given : {Case{6, 1, true}, {6, 0, false}}) {
        SCOPED_TRACE(given.daysLater);
        App app(Family(given.monthsAgo, given.daysLater));
        app.Open(ViewName::ViewParentDashboard, app.Profiles().at(1));
        app.Press("New assessment");
        if (given.warns) {
            app.WaitForPopup(PopupName::PopupFitnessAssessmentHealthWarning);
            // Putting it off leaves the dashboard in place and is not remembered as consent, so
            // the next press asks again.
            app.Press("Remind Me Later");
            app.Advance(1);
            EXPECT_EQ(app.CurrentView(), ViewName::ViewParentDashboard);
            app.Press("New assessment");
            app.WaitForPopup(PopupName::PopupFitnessAssessmentHealthWarning);
            app.Press("Start Anyway");
        }
        app.WaitForView(ViewName::ViewFitnessAssessment);
    }
}

TEST(Dashboard, WithNoPlayersItSaysWhatToDo) {
    App app({.parent = Sample::Parent(App::StartTime())});
    // Without players the user selection opens with a popup of its own, which is closed before the
    // dashboard is opened.
    app.WaitForPopup(PopupName::PopupFtux_ViewUserSelect);
    app.Press("Continue");
    app.Open(ViewName::ViewParentDashboard);
    EXPECT_TRUE(app.Shows("No players yet"));
    EXPECT_FALSE(app.Find("New assessment"));
    app.Press("Manage Profiles");
    app.WaitForView(ViewName::ViewParentProfileManager);
    // Back retraces the way one view at a time, from the profile manager to the dashboard and then
    // to the user selection.
    app.Press("Back");
    app.WaitForView(ViewName::ViewParentDashboard);
    app.Press("Back");
    app.WaitForView(ViewName::ViewUserSelect);
}

} // namespace
} // namespace Quillon::Kinetra
