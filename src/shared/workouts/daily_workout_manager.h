#pragma once

#include "data/define_keys.h"

namespace Quillon::Kinetra {

class UserProxy;

/// The once-a-day state of the active player's workouts. Every change is saved.
namespace DailyWorkoutManager {

/// On the first call of a local day: forgets what was done and draws a new workout of the day.
void CheckDailyReset(UserProxy& pUser);

/// The workout of the day, or MAX once it is done.
Defines::Workouts GetDailyWorkoutIndex();
void SetCompletedDailyWorkout();

void AddCompletedWorkout(Defines::Workouts pWorkout);
bool HasCompletedWorkout(Defines::Workouts pWorkout);

} // namespace DailyWorkoutManager
} // namespace Quillon::Kinetra
