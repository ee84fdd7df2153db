/*
 * Keeps the daily workout state in the player's record, with the date of the next reset as text.
 * CheckDailyReset compares that date with tomorrow and, if they differ, clears the finished
 * workouts, stamps the new date and draws another workout. The other functions read or change the
 * active player's record, so the reset should run before they are relied on for the day.
 */
#include "shared/workouts/daily_workout_manager.h"

#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "frame/bus/mediator.h"
#include "shared/workouts/workout_catalog.h"

#include <QLocale>

namespace Quillon::Kinetra::DailyWorkoutManager {
namespace {

// This is also the minus sign, so the list can hold only values from zero up.
constexpr char SEPARATOR = '-';

UserProxy& Player() {
    return *Mediator::GetUserProxy();
}

/// The device's short date with the year in full: two digits would be read back a century early.
QString DateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Replacing without this check would turn a format that already has yyyy into one with eight.
    return format.contains("yyyy") ? format : format.replace("yy", "yyyy");
}

/// Only tomorrow is a date worth waiting for. A later one was left by a clock that has since been put back.
bool IsResetDue(const UserProxy& pUser) {
    // Stamped on the 5th, the text says the 6th: no reset is due that day, but on the 6th tomorrow
    // is the 7th and it is. Empty or unreadable text gives an invalid date, which also counts as
    // due.
    return QLocale().toDate(QString::fromStdString(pUser.NextDailyReset()), DateFormat()) != Time::Today().addDays(1);
}

void ResetUserProxyWorkoutData(UserProxy& pUser) {
    pUser.SetCompletedDailyWorkout(false);
    pUser.SetCompletedWorkouts("");
}

void SetTimeStamp(UserProxy& pUser) {
    pUser.SetNextDailyReset(QLocale().toString(Time::Today().addDays(1), DateFormat()).toStdString());
}

void SetDailyWorkoutIndex(UserProxy& pUser) {
    auto others = AllWorkouts();
    // Leaving out the last workout keeps it from being drawn twice running. If the record holds
    // MAX, nothing is removed and the whole list is open.
    std::erase(others, pUser.DailyWorkout());
    pUser.SetDailyWorkout(Random::Pick(others));
}

} // namespace

void CheckDailyReset(UserProxy& pUser) {
    if (IsResetDue(pUser)) {
        ResetUserProxyWorkoutData(pUser);
        SetTimeStamp(pUser);
        SetDailyWorkoutIndex(pUser);
    }
    pUser.Save();
}

Defines::Workouts GetDailyWorkoutIndex() {
    // The record keeps the real workout after it is done, so that the next draw can still exclude
    // it.
    return Player().CompletedDailyWorkout() ? Defines::Workouts::MAX : Player().DailyWorkout();
}

void SetCompletedDailyWorkout() {
    Player().SetCompletedDailyWorkout(true);
    Player().Save();
}

void AddCompletedWorkout(Defines::Workouts pWorkout) {
    // Adding 3 and then 5 to an empty list gives "-3-5"; a workout already listed is not added
    // again.
    if (!HasCompletedWorkout(pWorkout))
        Player().SetCompletedWorkouts(Player().CompletedWorkouts() + SEPARATOR +
                                      std::to_string(static_cast<int>(pWorkout)));
    Player().Save();
}

bool HasCompletedWorkout(Defines::Workouts pWorkout) {
    return std::ranges::any_of(Text::Split(Player().CompletedWorkouts(), SEPARATOR), [&](const std::string& pPart) {
        return Text::ToInt(pPart) == static_cast<int>(pWorkout);
    });
}

} // namespace Quillon::Kinetra::DailyWorkoutManager
