#pragma once

#include "data/records.h"
#include "frame/views/view_token.h"

namespace Quillon::Kinetra {

/// Starts the workout player, and carries a finished workout back to the menu.
struct ViewWorkoutToken : ViewToken {
    explicit ViewWorkoutToken(ViewName pName) : ViewToken(pName) {}

    Defines::Workouts workout = Defines::Workouts::PushUpWorkout;
    /// It is the workout of the day.
    bool isBonusWorkout = false;

    // On the way back.
    int workoutPointsEarned = 0;
    bool completedWorkout = false;

    /// The player's avatar shows the movements in place of the coach.
    bool useAvatar = false;
    bool isCompoundWorkout = false;
    /// The compound workout is the player's plan, not a group's session.
    bool isActivityPlan = false;
    Defines::CompoundWorkout compoundWorkout;
};

/// The Body of the request for ViewFitnessCharts, by value.
struct ViewFitnessChartsTokenBody {
    UserDataPtr currentUser;
    UserList userList;
};

} // namespace Quillon::Kinetra
