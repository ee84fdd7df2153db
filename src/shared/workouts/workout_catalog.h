#pragma once

#include "data/defines.h"
#include "frame/assets/asset_manager.h"

namespace Quillon::Kinetra {

/// The nine workouts, in the order of their values.
inline std::vector<Defines::Workouts> AllWorkouts() {
    auto workouts = EnumValues<Defines::Workouts>();
    std::erase(workouts, Defines::Workouts::MAX);
    return workouts;
}

/// Needs the Workouts bundle.
inline Sprite WorkoutPicture(Defines::Workouts pWorkout) {
    return AssetManager::Instance().GetSprite("Workout_" + EnumName(pWorkout), BundleType::Workouts);
}

} // namespace Quillon::Kinetra
