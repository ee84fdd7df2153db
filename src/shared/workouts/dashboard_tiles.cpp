/*
 * Turns stored records into the texts of the dashboard's cards. Each SetupTile fills the visible
 * parts and gives the screen reader one sentence for the whole card, so a change to one usually
 * needs the same change in the other.
 */
#include "shared/workouts/dashboard_tiles.h"

#include "engine/core/text.h"
#include "shared/workouts/workout_catalog.h"

#include <QLocale>

namespace Quillon::Kinetra {
namespace {

constexpr double SECONDS_PER_MINUTE = 60;

std::string MonthName(QDate pDate) {
    // Some languages use another form of the month's name inside a date; this is the form that
    // stands alone.
    return Text::Upper(QLocale().standaloneMonthName(pDate.month()).toStdString());
}

} // namespace

void WorkoutTile::SetupTile(Defines::Workouts pWorkout, bool pComplete) {
    _checkMark->SetActive(pComplete);
    _workoutImage->SetSprite(WorkoutPicture(pWorkout));
    // Kept as a number in the property; Workout() casts it back.
    _workout = static_cast<int>(pWorkout);
    _title = Defines::GetWorkoutName(pWorkout);
    _accessibleLabel->SetSpokenName(Defines::GetWorkoutName(pWorkout));
}

void ChildActivityTile::SetupTile(const ChildActivityDataModel& pData) {
    // Converted before the date is taken, as near midnight the local day can differ from the
    // stored one.
    const QDate day = pData.activityCompletedTime.toLocalTime().date();
    // Rounded by hand so that halves go up: 75 seconds are 1.25 minutes and show as 1.3, where
    // formatting alone would give 1.2.
    const std::string minutes = fmt::format("{:.1f}", std::round(pData.timeInSeconds / SECONDS_PER_MINUTE * 10) / 10);
    const std::string workout = Defines::GetWorkoutName(pData.workout);
    const std::string date = fmt::format("{0} {1}\n{2}", MonthName(day), day.day(), day.year());

    _lengthText->SetText(minutes + " MIN");
    _workoutText->SetText(Text::Upper(workout));
    _dateText->SetText(date);
    _accessibleLabel->SetSpokenName(minutes + " minutes of " + workout + " on " + date);
}

void FitnessAssessmentTile::SetupTile(const FitnessAssessmentDataModel& pData) {
    const QDate day = pData.assessmentCompletedTime.toLocalTime().date();
    _monthText->SetText(MonthName(day));
    _dateText->SetText(std::to_string(day.day()));
    _yearText->SetText(std::to_string(day.year()));
    _accessibleLabel->SetSpokenName(
        fmt::format("Fitness Assessment complete {} {}, {}", MonthName(day), day.day(), day.year()));
}

} // namespace Quillon::Kinetra
