/*
 * Cuts a workout's length into segments once, in the constructor, and the other methods read that
 * list. A single workout fills the whole length and several are drawn at random. An empty list
 * leaves no segments, so the total is 0 and the session is empty.
 */
#include "workouts/player/compound_plan.h"

#include "engine/core/random.h"
#include "frame/constants.h"
#include "frame/rdebug.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {
namespace {

using namespace Constants::CompoundWorkouts;

int DrawSegmentSeconds(int pRemaining) {
    // What is left goes to a last, shorter segment after its break, or to 0 seconds if the break
    // takes it all.
    if (pRemaining < WORKOUT_TIME_SHORT_SECONDS)
        return std::max(pRemaining - WORKOUT_INTRO_SECONDS, 0);
    const bool longOneFits = pRemaining >= WORKOUT_TIME_LONG_SECONDS + WORKOUT_INTRO_SECONDS;
    return longOneFits && Random::Range(0.f, 1.f) > 0.5f ? WORKOUT_TIME_LONG_SECONDS : WORKOUT_TIME_SHORT_SECONDS;
}

} // namespace

CompoundPlan::CompoundPlan(const Defines::CompoundWorkout& pWorkout) {
    const auto& list = pWorkout.compoundWorkoutList;
    if (list.empty()) {
        RDebug::LogError("No Possible Workouts for Group quickplay");
        return;
    }
    if (list.size() == 1) {
        _segments.push_back({list.front(), pWorkout.compoundWorkoutLengthSeconds});
        return;
    }

    std::vector<Defines::Workouts> bag;
    for (int remaining = pWorkout.compoundWorkoutLengthSeconds; remaining > 0;) {
        // Refilled once it is empty, so each entry of the list is drawn once before any is drawn
        // again.
        if (bag.empty())
            bag = list;
        const auto drawn = bag.begin() + Random::Range(0, static_cast<int>(bag.size()));
        const int seconds = DrawSegmentSeconds(remaining);
        // The opening break does not count towards the length, so the closing segment makes up for it.
        _segments.push_back({*drawn, seconds + (_segments.empty() ? WORKOUT_INTRO_SECONDS : 0)});
        bag.erase(drawn);
        remaining -= seconds + WORKOUT_INTRO_SECONDS;
    }
}

int CompoundPlan::TotalSeconds() const {
    int total = 0;
    // Each segment brings its own break, so a plan with one workout lasts its length plus one
    // break.
    for (const WorkoutInfo& segment : _segments)
        total += WORKOUT_INTRO_SECONDS + segment.length;
    return total;
}

std::vector<ChildActivityDataModel> CompoundPlan::Session() const {
    std::vector<ChildActivityDataModel> session;
    for (const auto& [workout, length] : _segments) {
        // Joins repeats under the first one: A 60, B 30, A 30 becomes A 90, B 30.
        const auto record = std::ranges::find(session, workout, &ChildActivityDataModel::workout);
        if (record != session.end())
            record->timeInSeconds += length;
        else
            session.push_back({{}, length, workout});
    }
    return session;
}

std::string CompoundPlan::CreateWorkoutSummary() const {
    std::string summary = "Here is a summary of today's Kinetra Group Workout:\n";
    for (const auto& [workout, length] : _segments)
        summary +=
            fmt::format("\n    Workout: {}\n    Workout Length: {}s\n", Defines::GetWorkoutName(workout), length);
    return summary + "\nThanks for Kinetra!";
}

} // namespace Quillon::Kinetra
