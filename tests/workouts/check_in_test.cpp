/*
 * Checks what happens once per local day: the self-report with its double points, and the reset of
 * the daily workout. The CheckIn fixture starts the app at a report time from DAYS, and its tests
 * then move the clock to just before and just after the next midnight in that zone. Results are
 * read from both the live player and the stored user. Two further tests stand apart from the zones
 * and cover the age gate before the step reward and how the stored reset date is judged.
 */
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "frame/views/view_manager.h"
#include "shared/workouts/daily_workout_manager.h"
#include "support/app.h"
#include "support/tracked_events.h"

#include <QLocale>

namespace Quillon::Kinetra {
namespace {

using testing::ElementsAre;

/// A day in a zone: the report's local time, and the local times just before and after the next midnight.
struct Day {
    const char* zone;
    // On days when the clocks change, adding 24 hours to midnight misses the next one. In New York
    // on 8 March it lands at 01:00 on the 9th, so nextDay at 00:01 would still count as the same
    // day; in Los Angeles on 1 November it lands at 23:00, before lastMinute.
    QDateTime report, lastMinute, nextDay;
};

// A plain local time that doesn't name its zone; the zone stands beside it in Day, and the fixture
// hands both to the app.
QDateTime At(QDate pDate, int pHour, int pMinute = 0) {
    return {pDate, QTime(pHour, pMinute)};
}

// West and east of UTC, on ordinary days and on the days that the clocks change.
const Day DAYS[] = {
    {"America/New_York", At({2026, 3, 10}, 9), At({2026, 3, 10}, 23, 59), At({2026, 3, 11}, 0, 1)},
    {"America/New_York", At({2026, 3, 8}, 1), At({2026, 3, 8}, 23, 59), At({2026, 3, 9}, 0, 1)},
    {"America/Los_Angeles", At({2026, 11, 1}, 20), At({2026, 11, 1}, 23, 59), At({2026, 11, 2}, 0, 1)},
    {"Asia/Tokyo", At({2026, 3, 10}, 0, 30), At({2026, 3, 10}, 23, 59), At({2026, 3, 11}, 0, 1)},
    {"Australia/Sydney", At({2026, 4, 5}, 1), At({2026, 4, 5}, 23, 59), At({2026, 4, 6}, 0, 1)},
    {"Europe/Berlin", At({2026, 3, 29}, 1), At({2026, 3, 29}, 23, 59), At({2026, 3, 30}, 0, 1)},
};

class CheckIn : public testing::TestWithParam<Day> {
protected:
    CheckIn() : app({.users = {Sample::NewPlayer()}}, {.now = GetParam().report, .zone = GetParam().zone}) {
        app.Become(0).Open(ViewName::ViewSelfReporting);
        app.WaitForView(ViewName::ViewSelfReporting);
    }

    // Makes a report that succeeds, so it works once per local day; a second try brings up
    // PopupAlreadyClaimed instead. It returns after the popups have closed, so that the next press
    // reaches the screen.
    void Report(const char* pActivity) {
        app.Press(pActivity);
        app.WaitForPopup(PopupName::PopupSelfReporting);
        app.Press("A Lot");
        app.WaitFor("DOUBLE POINTS!");
        app.Press("Close");
        app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    }

    App app;
    TrackedEvents events;
};

TEST_P(CheckIn, TheFirstReportDoublesPointsUntilLocalMidnight) {
    Report("ChairExercises");
    EXPECT_THAT(events.Named("CheckInLogged"),
                ElementsAre(TrackedEvents::Parameters{{"activityLogged", "ChairExercises"}}));
    // The count is stored with the report.
    EXPECT_EQ(app.Stored().users.at(0)->Total_Self_Reports_Made, 1);
    EXPECT_TRUE(app.Player().IsPointMultiplierActive());

    // A second report the same day is refused and counts nothing.
    app.Press("Jumping");
    app.WaitForPopup(PopupName::PopupAlreadyClaimed);
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    EXPECT_EQ(app.Stored().users.at(0)->Total_Self_Reports_Made, 1);
    // Closed by Escape, it still gives the screen its buttons back.
    app.Press("Jumping");
    app.WaitForPopup(PopupName::PopupAlreadyClaimed);
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });

    // 23:59 and 00:01 enclose midnight closely, so an end that is off by an hour shows up in one
    // of the two checks.
    app.SetNow(GetParam().lastMinute);
    app.Step();
    EXPECT_TRUE(app.Become(0).Player().IsPointMultiplierActive());
    app.SetNow(GetParam().nextDay);
    app.Step();
    EXPECT_FALSE(app.Become(0).Player().IsPointMultiplierActive());

    // The next day's first report starts a new double-points day.
    app.Open(ViewName::ViewSelfReporting);
    app.WaitForView(ViewName::ViewSelfReporting);
    Report("Dancing");
    EXPECT_TRUE(app.Player().IsPointMultiplierActive());
    EXPECT_EQ(app.Stored().users.at(0)->Total_Self_Reports_Made, 2);
}

TEST_P(CheckIn, TheDailyWorkoutResetsOnceAfterLocalMidnight) {
    UserProxy& player = app.Player();
    // Checked once before reading, so that first is the workout for the day of the report.
    DailyWorkoutManager::CheckDailyReset(player);
    const auto first = player.DailyWorkout();
    DailyWorkoutManager::AddCompletedWorkout(Defines::Workouts::Squats);
    DailyWorkoutManager::SetCompletedDailyWorkout();
    // MAX stands in place of a workout once the day's one is done.
    EXPECT_EQ(DailyWorkoutManager::GetDailyWorkoutIndex(), Defines::Workouts::MAX);

    app.SetNow(GetParam().lastMinute);
    // A second check on the same day must leave the finished workouts alone.
    DailyWorkoutManager::CheckDailyReset(player);
    EXPECT_TRUE(DailyWorkoutManager::HasCompletedWorkout(Defines::Workouts::Squats));
    EXPECT_EQ(DailyWorkoutManager::GetDailyWorkoutIndex(), Defines::Workouts::MAX);

    app.SetNow(GetParam().nextDay);
    DailyWorkoutManager::CheckDailyReset(player);
    EXPECT_FALSE(DailyWorkoutManager::HasCompletedWorkout(Defines::Workouts::Squats));
    // The new day must bring a different workout from the day before, not just any workout.
    EXPECT_NE(DailyWorkoutManager::GetDailyWorkoutIndex(), first);
    // The stored user is looked at too, since a reset held in memory alone would be undone at the
    // next load.
    const UserData stored = *app.Stored().users.at(0);
    EXPECT_EQ(stored.CompletedWorkouts, "");
    EXPECT_FALSE(stored.ComlpetedDailyWorkout);
}

// Both TEST_P tests run for each of the six rows, which makes twelve runs.
INSTANTIATE_TEST_SUITE_P(Zones, CheckIn, testing::ValuesIn(DAYS));

TEST(CheckInSteps, TheStepRewardIsBehindTheAgeGateUntilTheAgeIsKnown) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Player().SetIsOfAge(false);
    app.Open(ViewName::ViewSelfReporting);
    app.WaitForView(ViewName::ViewSelfReporting);
    app.Press("Steps");
    app.WaitForPopup(PopupName::PopupAgeGate);
    EXPECT_TRUE(app.Shows("When is your birthday?"));
    app.Press("Close");
    // A second passes so that a wrong move to the reward screen would have time to show.
    app.Advance(1);
    EXPECT_EQ(ViewManager::CurrentViewName(), ViewName::ViewSelfReporting);

    app.Player().SetIsOfAge(true);
    app.Press("Steps");
    app.WaitForView(ViewName::ViewPocketReward);
}

TEST(DailyWorkout, AResetDateThatCannotBeReadOrLiesBeyondTomorrowIsDue) {
    App app({.users = {Sample::NewPlayer()}});
    UserProxy& player = app.Become(0).Player();
    const QDate today = Time::Today();
    // The device's short date, with the year in full as the reset writes it.
    const auto shortDate = [](QDate pDate) {
        // A short format such as M/d/yy becomes M/d/yyyy, because two digits don't say which
        // century is meant. One that already has yyyy is left alone, as replacing inside it would
        // double the year.
        const QString format = QLocale().dateFormat(QLocale::ShortFormat);
        return QLocale()
            .toString(pDate, format.contains("yyyy") ? format : QString(format).replace("yy", "yyyy"))
            .toStdString();
    };
    struct Case {
        std::string stored;
        bool due;
    };
    // Tomorrow is the one date that isn't due, because it is what a reset done today writes. Today
    // or earlier has arrived, and anything later can't come from a reset made today, as when the
    // clock once ran ahead.
    for (const Case& given : {Case{"", true},
                              {"not a date", true},
                              {"31/31/31", true},
                              {shortDate(today.addDays(1)), false},
                              {shortDate(today), true},
                              {shortDate(today.addDays(-40)), true},
                              {shortDate(today.addDays(2)), true},
                              {shortDate(today.addYears(3)), true}}) {
        SCOPED_TRACE(given.stored);
        player.SetNextDailyReset(given.stored);
        // Any text that isn't empty will do as a marker: it is gone afterwards exactly when the
        // reset ran.
        player.SetCompletedWorkouts("-4");
        DailyWorkoutManager::CheckDailyReset(player);
        EXPECT_EQ(player.CompletedWorkouts().empty(), given.due);
        // Holds for every row: a reset writes tomorrow's date, and the row that isn't due already
        // had it.
        EXPECT_EQ(player.NextDailyReset(), shortDate(today.addDays(1)));
    }
}

} // namespace
} // namespace Quillon::Kinetra
