/*
 * Drives the fitness assessment as a parent would, from the details form through the exercises and
 * popups to what is stored, and then checks the nudge, tiles and charts that show assessments. The
 * Assessment fixture fixes the clock and zone and stops at the details form, and the Charts
 * fixture opens the charts on prepared results. Tests press and fill controls by the names a user
 * meets, then compare the screen, the spoken phrases, the tracked events and the stored data. Many
 * expected dates are chosen so that the local day differs from the UTC day.
 */
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "engine/desktop/reminders.h"
#include "frame/views/view_manager.h"
#include "shared/workouts/assessment_nudge.h"
#include "shared/workouts/dashboard_tiles.h"
#include "shared/workouts/workout_tokens.h"
#include "support/app.h"
#include "support/tracked_events.h"
#include "workouts/charts/fitness_graph.h"

#include <QLocale>

namespace Quillon::Kinetra {
namespace {

using testing::ElementsAre;

// Finds by object name, such as "dayDropdown", where the app helpers take the name a user meets,
// such as "Birth Day". The result is dereferenced unchecked, so the part must exist in the current
// view.
SceneObject& Part(std::string_view pName) {
    return *Scene::FindComponent<ViewManager>()->CurrentView()->Object().FindDeepChild(pName);
}

/// A parent assesses the second child on the dashboard.
class Assessment : public testing::Test {
protected:
    // The start time matters: 20:00 on 31 August in Los Angeles is already 03:00 on 1 September in
    // UTC, so a date taken in UTC would have the wrong day and month. The 31st also has no match
    // six months later, which the reminder check relies on.
    Assessment()
        : app({.users = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(1)},
               .parent = Sample::Parent(App::StartTime())},
              {.now = {QDate(2026, 8, 31), QTime(20, 0)}, .zone = "America/Los_Angeles"}) {
        app.Become(0).Open(ViewName::ViewFitnessAssessment, app.Profiles().at(1));
        app.Press("Begin");
        app.WaitFor("Weight in pounds");
    }

    // The first press opens the list and the second picks from it. The short advance lets the list
    // settle before the next control is pressed.
    void Choose(std::string_view pDropdown, std::string_view pOption) {
        app.Press(pDropdown);
        app.Press(pOption);
        app.Advance(0.3f);
    }
    std::vector<std::string> Options(std::string_view pDropdown) const {
        return Part(pDropdown).GetComponent<Dropdown>()->Options();
    }
    // Month and year come before the day, because they decide which days are listed and changing
    // them can drop the chosen day. The values are matched later: 4 feet 11 inches must be stored
    // as 4 * 12 + 11 = 59, and the birthday as 31 August nine years back.
    void FillDetails() {
        app.Fill("Name", "Ada");
        Choose("Gender", "Female");
        Choose("Birth Month", "8");
        Choose("Birth Year", std::to_string(Time::Today().year() - 9));
        Choose("Birth Day", "31");
        Choose("Height Feet", "4");
        Choose("Height Inches", "11");
        app.Fill("Weight in pounds", "70");
    }
    /// Reads the instructions and starts the timer.
    void StartExercise(std::string_view pName) {
        app.Press(pName);
        // The exercises may differ in their number of steps, so this pages on until the button
        // that starts the timer turns up.
        while (!app.Find("Start"))
            app.Press("Next Step");
        app.Press("Start");
    }
    // Returns a copy of user 1, the assessed child. It doesn't follow later changes, so fetch it
    // again after anything is stored.
    UserData StoredChild() const { return *app.Stored().users.at(1); }

    App app;
    // As a member it exists before the constructor's body opens the view, so the event for the
    // start of the assessment is collected too.
    TrackedEvents events;
};

// Each expected size is one more than the days of the month, because index 0 holds an entry that
// isn't a day. With no year chosen yet, February has 28 days.
TEST_F(Assessment, TheDayListFollowsTheMonthAndTheYear) {
    Choose("Birth Month", "2");
    EXPECT_EQ(Options("dayDropdown").size(), 1u + 28);
    Choose("Birth Year", std::to_string(Time::Today().year() - 2)); // 2024, a leap year
    EXPECT_EQ(Options("dayDropdown").size(), 1u + 29);
    Choose("Birth Day", "29");
    // Three years back is 2023, where February ends on the 28th. The chosen 29 no longer exists,
    // so the choice must fall back to index 0 and not slide to a neighbouring day.
    Choose("Birth Year", std::to_string(Time::Today().year() - 3));
    EXPECT_EQ(Part("dayDropdown").GetComponent<Dropdown>()->Value(), 0);

    Choose("Birth Month", "12");
    Choose("Birth Day", "31");
    // The same fallback when the month changes: 31 exists in December but not in April.
    Choose("Birth Month", "4");
    EXPECT_EQ(Options("dayDropdown").size(), 1u + 30);
    EXPECT_EQ(Part("dayDropdown").GetComponent<Dropdown>()->Value(), 0);
    EXPECT_THAT(Options("yearDropdown"), testing::SizeIs(21));
}

TEST_F(Assessment, AScreenReaderHearsWhatToDoTheTimeLeftAndThatAnExerciseIsDone) {
    app.SetHand(Hand::ScreenReader);
    FillDetails();
    app.Press("Continue");
    app.WaitFor("Pick an exercise");
    app.Advance(0.5f);
    const auto elements = app.Elements();
    // Nothing was pressed since the new screen came up, so the focus must have moved to the
    // heading by itself.
    const auto focused = std::ranges::find_if(elements, &App::Element::focused);
    ASSERT_NE(focused, elements.end());
    EXPECT_THAT(focused->name, testing::StartsWith("Pick an exercise to try, then enter the result."));

    StartExercise("Plank");
    // The title over the instructions is heard once, ahead of them.
    EXPECT_EQ(
        std::ranges::count_if(app.spoken, [](const std::string& pPhrase) { return pPhrase.starts_with("PLANK"); }), 1);
    EXPECT_THAT(app.spoken, testing::Contains("PLANK. Your child gets on hands and toes, with arms straight and hands "
                                              "under the shoulders."));
    app.spoken.clear();
    // One second past the plank's limit of 300. Finish isn't pressed, so the timer has to end the
    // exercise and fill in the result by itself.
    app.Advance(301);
    // Whole minutes are called from 4 down to 1, then each of the last ten seconds. IsSupersetOf
    // ignores order and allows other phrases between them.
    std::vector<std::string> countdown = {"4 minutes left", "3 minutes left", "2 minutes left", "1 minute left"};
    for (int second = 10; second >= 1; --second)
        countdown.push_back(std::to_string(second));
    countdown.push_back("Plank done: 300 seconds.");
    EXPECT_THAT(app.spoken, testing::IsSupersetOf(countdown));
    // These two pin the edges: the count by seconds starts at 10, and the full length of 5 minutes
    // isn't called out.
    EXPECT_THAT(app.spoken, testing::Not(testing::Contains("11")));
    EXPECT_THAT(app.spoken, testing::Not(testing::Contains("5 minutes left")));
    EXPECT_EQ(app.Find("Seconds in plank")->value, "300");

    // Done once, it is passed by, and says so to whoever comes to it.
    EXPECT_FALSE(app.Find("Plank, done")->usable);
    StartExercise("Push-Ups");
    app.Press("Finish");
    // Unlike the plank, push-ups give no measured result, so the phrase must send the parent on to
    // typing it.
    EXPECT_THAT(app.spoken, testing::Contains("Push-Ups done. Type the result."));
}

TEST_F(Assessment, AWholeAssessmentIsStoredOnceWithItsCostumeAndReminder) {
    app.Press("Continue");
    EXPECT_TRUE(app.Shows("Please fill in every field."));
    FillDetails();
    app.Press("Continue");
    app.WaitFor("Pick an exercise");

    // The plank, stopped after 42.7 seconds.
    StartExercise("Plank");
    // A timer of 300 seconds reads 04:59 as soon as any time has been counted, because part
    // seconds are cut off.
    EXPECT_TRUE(app.Shows("04:59"));
    // One frame's length is taken off for the frame already counted. The odd 0.7 shows that the
    // result is cut and not rounded: 42.7 must become 42, not 43.
    app.Advance(42.7f - Time::Delta());
    app.Press("Finish");
    EXPECT_EQ(app.Find("Seconds in plank")->value, "42");
    EXPECT_FALSE(app.Find("Plank")->usable);
    StartExercise("Push-Ups");
    app.Press("Finish");
    app.Fill("Number of push-ups", "12");
    app.Press("Next");
    app.WaitForPopup(PopupName::PopupFitnessAssessmentHealthMonitoring);
    // Answers the first of the three questions and leaves the others open, which is why the stored
    // answers are expected as 2, 0 and 0.
    app.Press("Likes it");
    app.Press("Close");
    app.WaitForPopup(PopupName::PopupFitnessAssessmentComplete);

    UserData child = StoredChild();
    ASSERT_EQ(child.AssessmentData.size(), 1u);
    const FitnessAssessmentDataModel& stored = child.AssessmentData.front();
    EXPECT_EQ(stored.name, "Ada");
    EXPECT_EQ(stored.heightInInches, 59);
    EXPECT_EQ(stored.weigthInLbs, 70);
    EXPECT_EQ(stored.birthday.date(), QDate(Time::Today().year() - 9, 8, 31));
    EXPECT_EQ(stored.numberOfPushups, 12);
    EXPECT_EQ(stored.secondsInPlank, 42);
    // The vertical jump was skipped, and a skipped exercise is stored as 0.
    EXPECT_EQ(stored.verticalJumpHeightInInches, 0);
    EXPECT_EQ(std::tuple(stored.question1Answer, stored.question2Answer, stored.question3Answer), std::tuple(2, 0, 0));
    // The parent's own record keeps a cached copy for the same child, which must grow along with
    // the child's data.
    EXPECT_EQ(app.Stored().parent->ChildData[1].CachedAssessments.size(), 1u);

    // Something stored meanwhile survives the loot box.
    child.Total_PlayPoints_Earned = 777;
    // The completion popup is still open here. If a later step wrote back a copy of the user taken
    // before this point, the 777 would be lost.
    SendNotification(Notifications::DATA_MANAGER_SET_USER_DATA, std::make_shared<UserData>(child));
    app.Press("Open It");
    app.WaitForPopup(PopupName::PopupLootBox);
    app.Press("Close");
    app.WaitForView(ViewName::ViewParentDashboard);
    child = StoredChild();
    // Still one entry, so storing the loot box's costume didn't add the assessment a second time.
    EXPECT_EQ(child.AssessmentData.size(), 1u);
    EXPECT_EQ(child.Total_PlayPoints_Earned, 777);
    EXPECT_FALSE(child.NewOutfitsString.empty());
    // Six months on, at six in the evening, on the last day of a shorter month.
    const auto reminders = ReminderFile(app.DataFolder()).Pending();
    const auto reminder = std::ranges::find(reminders, 50, &Reminder::id);
    ASSERT_NE(reminder, reminders.end());
    EXPECT_EQ(reminder->time, QDateTime(QDate(2027, 2, 28), QTime(18, 0)));
    EXPECT_EQ(reminder->text, "It's been 6 months since the last fitness assessment for Ada. Come KINETRA and get "
                              "another assessment done!");
    EXPECT_EQ(events.Named("ParentDashStartAssessment").size(), 1u);
    EXPECT_EQ(events.Named("ParentDashEndAssessment").back().at("end_screen"), "end_of_screen");
}

TEST_F(Assessment, EntriesThatAreNotWholeNumbersAreRefusedInTheErrorLook) {
    FillDetails();
    app.Press("Continue");
    StartExercise("Push-Ups");
    app.Press("Finish");
    // Four digits are one too many, and a letter, a sign and a fraction are refused. The last
    // entry is an Arabic-Indic digit three, which a Unicode-aware digit check would let through.
    for (const char* entry : {"1234", "12a", "-3", "4.5", "٣"}) {
        SCOPED_TRACE(entry);
        app.Fill("Number of push-ups", entry);
        app.Press("Next");
        auto& field = *Part("resultField").GetComponent<InputField>();
        EXPECT_TRUE(field.HasError());
        // A refused entry is cleared as well as marked, and no popup opens, so the parent stays on
        // the same field.
        EXPECT_EQ(field.GetText(), "");
        EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    }
    // Spaces around the number are accepted, and 999 is the largest value that fits three digits.
    app.Fill("Number of push-ups", " 999 ");
    app.Press("Next");
    app.WaitForPopup(PopupName::PopupFitnessAssessmentHealthMonitoring);
}

TEST_F(Assessment, BackLeavesWithNothingStoredAndSaysWhereItLeft) {
    FillDetails();
    // A weight in words keeps the form open with the field marked. Once it is corrected, the same
    // Continue goes on.
    app.Fill("Weight in pounds", "seventy");
    app.Press("Continue");
    EXPECT_TRUE(Part("weightField").GetComponent<InputField>()->HasError());
    app.Fill("Weight in pounds", "70");
    app.Press("Continue");
    app.Press("Push-Ups");
    app.Press("Back");
    app.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_TRUE(StoredChild().AssessmentData.empty());
    // The event names the screen that was left, here the push-ups. A completed run reports
    // "end_of_screen" instead.
    EXPECT_EQ(events.Named("ParentDashEndAssessment").back().at("end_screen"), "pushups_workout");
}

// Builds its own App because the fixture's constructor already gets past the first notice with
// Begin.
TEST(AssessmentStart, EscapeOnTheFirstNoticeStillLeadsOnToTheChildsDetails) {
    App app({.users = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(1)},
             .parent = Sample::Parent(App::StartTime())},
            {.hand = Hand::Keyboard});
    app.Become(0).Open(ViewName::ViewFitnessAssessment, app.Profiles().at(1));
    app.WaitForPopup(PopupName::PopupFitnessAssessmentStart);
    app.Key(KeyCode::Escape);
    app.WaitFor("Weight in pounds");
}

TEST(AssessmentNudge, ComesAWeekAfterTheLastOneOrSixMonthsAfterAnAssessment) {
    App app({}, {.zone = "Asia/Kolkata"});
    const QDateTime now = Time::Now();
    // Writes the local clock time but labels it UTC, which is how the stamp is expected to be
    // stored. Read as a true UTC instant, it would lie 5.5 hours too late in Kolkata, and the
    // checks with a margin of 60 seconds would fail.
    const auto stamped = [](const QDateTime& pLocal) {
        ChildDataModel child;
        child.NotificationLastShown = QDateTime(pLocal.date(), pLocal.time(), Qt::UTC);
        return child;
    };
    // Without a stamp the nudge is due at once. The flag picks the wait: a week when false, six
    // months when true.
    EXPECT_TRUE(AssessmentNudge::ShouldShowForUser(ChildDataModel(), false));
    EXPECT_TRUE(AssessmentNudge::ShouldShowForUser(ChildDataModel(), true));
    EXPECT_TRUE(AssessmentNudge::ShouldShowForUser(stamped(now.addDays(-8)), false));
    EXPECT_FALSE(AssessmentNudge::ShouldShowForUser(stamped(now.addDays(-6)), false));
    // Exactly seven days isn't enough yet; one minute more is.
    EXPECT_FALSE(AssessmentNudge::ShouldShowForUser(stamped(now.addDays(-7)), false));
    EXPECT_TRUE(AssessmentNudge::ShouldShowForUser(stamped(now.addDays(-7).addSecs(-60)), false));
    EXPECT_FALSE(AssessmentNudge::ShouldShowForUser(stamped(now.addMonths(-5)), true));
    EXPECT_TRUE(AssessmentNudge::ShouldShowForUser(stamped(now.addMonths(-6).addSecs(-60)), true));
}

TEST(DashboardTiles, ShowTheLocalDayOfAnEveningWorkout) {
    App app({.users = {Sample::NewPlayer()}}, {.zone = "America/Los_Angeles"});
    app.Become(0).Open(ViewName::ViewCoach);
    // In Los Angeles this is 20:30 on 8 March, the day the clocks went forward there, so the tiles
    // must say MARCH 8.
    const QDateTime evening(QDate(2026, 3, 9), QTime(3, 30), Qt::UTC);
    const ObjectRef view = Scene::FindComponent<ViewManager>()->CurrentView()->Object();
    // The tiles are created straight under the open view, so the test needs no dashboard. The 90
    // seconds must read as 1.5 minutes.
    ChildActivityTile::Create(view).SetupTile({evening, 90, Defines::Workouts::Squats});
    FitnessAssessmentTile::Create(view).SetupTile({.assessmentCompletedTime = evening});
    app.Step();
    EXPECT_TRUE(app.Find("1.5 minutes of Squats on MARCH 8\n2026"));
    EXPECT_TRUE(app.Find("Fitness Assessment complete MARCH 8, 2026"));
}

// The values fit a fifth of the largest value, rounded up and at least 1: 12 / 5 = 2.4 gives 3,
// and 0 still gives 1.
TEST(FitnessGraph, TheAxisLeavesHeadroomAboveTheLargestValue) {
    EXPECT_EQ(FitnessGraph::AxisStep(10), 2);
    EXPECT_EQ(FitnessGraph::AxisStep(12), 3);
    EXPECT_EQ(FitnessGraph::AxisStep(0), 1);
    EXPECT_EQ(FitnessGraph::AxisStep(300), 60);
    EXPECT_EQ(FitnessGraph::AxisStep(1), 1);
}

/// A parent of two looks at the charts. The second child has no assessment yet.
class Charts : public testing::Test {
protected:
    // Starts from a full player and empties the assessments, so the charts' empty state is the one
    // thing that sets this child apart.
    static UserDataPtr Unassessed() {
        auto child = Sample::FullPlayer(2, App::StartTime());
        child->AssessmentData.clear();
        return child;
    }
    Charts()
        : app({.users = {Sample::FullPlayer(0, App::StartTime()), Unassessed()}, .parent = Sample::Parent()},
              {.zone = "America/Los_Angeles"}) {
        auto first = app.Become(0).Profiles().at(0);
        first->AssessmentData.resize(4);
        // An evening in the zone, on the next day in UTC.
        first->AssessmentData[0].assessmentCompletedTime = QDateTime(QDate(2026, 3, 9), QTime(3, 30), Qt::UTC);
        first->AssessmentData[0].numberOfPushups = 12;
        first->AssessmentData[1].numberOfPushups = 10;
        first->AssessmentData[2].numberOfPushups = 8;
        // The largest value sits on the oldest assessment. Bars show the three newest, so it must
        // affect neither them nor the axis; counting it would raise the step from 3 to 8.
        first->AssessmentData[3].numberOfPushups = 40;
        first->AssessmentData[3].assessmentCompletedTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
        // The token carries the child to show first and also all the profiles, from which the
        // chooser offers another child.
        app.Open(ViewName::ViewFitnessCharts, ViewFitnessChartsTokenBody{first, app.Profiles()});
        app.WaitForView(ViewName::ViewFitnessCharts);
    }

    App app;
};

TEST_F(Charts, BarsShowTheThreeNewestInLocalDatesAndAreReadInWordsWithoutTheAxis) {
    EXPECT_TRUE(app.Shows("MAR 8"));
    EXPECT_FALSE(app.Shows("MAR 9"));
    // Formats with the same locale classes as Qt code in the app would, so the expected words
    // follow the language of the machine running the test.
    const auto day = [](QDate pDay, QStringView pFormat = u"d MMMM") {
        return QLocale().toString(pDay, pFormat).toStdString();
    };
    // The title as shown, and each bar's value and day, with the year only when it is not this one; the axis, the
    // dates as shown and the texts on the bars are not read.
    EXPECT_EQ(app.Find("Push-ups (quantity)")->name, "Push-ups (quantity): 8 on " +
                                                         day(QDate(2025, 11, 7), u"d MMMM yyyy") + ", 10 on " +
                                                         day(QDate(2026, 1, 7)) + ", 12 on " + day(QDate(2026, 3, 8)));
    EXPECT_TRUE(app.Shows("12 push ups, " + QLocale().toString(QDate(2026, 3, 8), QLocale::LongFormat).toStdString()));
    const auto& labels = Part("graph").GetComponentsInChildren<Label>();
    std::vector<std::string> axis;
    for (const Label* label : labels)
        if (label->Object().Name() == "valueText")
            axis.push_back(label->GetText());
    // The largest bar is 12, which gives a step of 3 and five lines up to 15.
    EXPECT_THAT(axis, ElementsAre("3", "6", "9", "12", "15"));
}

TEST_F(Charts, TheKeyboardBringsTheGraphItReachesIntoView) {
    app.Press("Next Graph");
    app.Press("Previous Graph");
    app.Advance(1);
    // Back at the first graph there is nothing before it, so the button is gone and not merely
    // disabled.
    EXPECT_FALSE(app.Find("Previous Graph"));
    app.SetHand(Hand::Keyboard);
    app.TabTo("Plank (seconds)");
    app.Advance(1);
    // Reaching a graph with Tab must scroll it to the middle, here x = 640 give or take 20. Plank
    // has neighbours on both sides, so both buttons show; the vertical jump is last, so Next Graph
    // goes.
    EXPECT_NEAR(app.Find("Plank (seconds)")->rect.center().x(), 640, 20);
    EXPECT_TRUE(app.Find("Previous Graph") && app.Find("Next Graph"));
    app.TabTo("Vertical jump (inches)");
    app.Advance(1);
    EXPECT_NEAR(app.Find("Vertical jump (inches)")->rect.center().x(), 640, 20);
    EXPECT_FALSE(app.Find("Next Graph"));
}

TEST_F(Charts, ACancelledChooserChangesNothingAndAnotherChildCanBeChosen) {
    app.Press("Select Child");
    app.WaitForPopup(PopupName::PopupUserSelection);
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    // The first child's bars must still stand after Escape, which shows that closing the chooser
    // isn't taken as a choice.
    EXPECT_TRUE(app.Shows("12 push ups"));

    app.Press("Select Child");
    app.WaitForPopup(PopupName::PopupUserSelection);
    app.Press("Continue as player 3");
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    EXPECT_FALSE(app.Shows("12 push ups"));
    EXPECT_EQ(app.Find("Push-ups (quantity)")->name,
              "Push-ups (quantity): No results yet. Start a fitness assessment from the dashboard.");
    // Either spelling passes, as the check is about whose name is shown and not about its
    // capitals.
    EXPECT_TRUE(app.Shows("AMÉLIE") || app.Shows("Amélie"));
}

} // namespace
} // namespace Quillon::Kinetra
