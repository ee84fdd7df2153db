#pragma once

#include "data/user_proxy.h"
#include "shared/workouts/workout_tokens.h"
#include "support/app.h"
#include "workouts/player/end_of_workout_handler.h"

namespace Quillon::Kinetra {

/// The first player, as one of a teacher's group, does a minute of squats and comes to the panel at its end.
inline void PlayAGroupSessionToItsEnd(App& pApp) {
    pApp.Become(0).Player().SetTempUser(true);
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->isCompoundWorkout = token->useAvatar = true;
    token->compoundWorkout = {{Defines::Workouts::Squats}, 60};
    pApp.Open(token);
    const auto* endPanel = Scene::FindComponent<EndOfWorkoutHandler>();
    pApp.AdvanceUntil([&] { return endPanel->Object().ActiveSelf(); }, 200);
}

} // namespace Quillon::Kinetra
