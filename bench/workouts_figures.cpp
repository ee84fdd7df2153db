/*
 * Opens the lunges workout through a view token and presses Start, once to measure the frame rate
 * during play and then at six frame rates to compare the workout's timer with the app's clock.
 */
#include "engine/core/clock.h"
#include "shared/workouts/workout_tokens.h"
#include "support/figures.h"
#include "workouts/player/workout_handler.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

namespace {

std::shared_ptr<ViewWorkoutToken> Lunges() {
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = Defines::Workouts::Lunges;
    return token;
}

TEST(Figures, WorkoutPlayer) {
    constexpr int FRAMES = 300;
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(Lunges());
    app.WaitForView(ViewName::ViewWorkout);
    app.Press("Start");
    // The stars, the sparkles of the victory lap and the coach's flip-book all come within this stretch.
    app.Advance(58);
    Figure::AtLeast("Workouts: the player, counting", Figure::Play(app, FRAMES).perSecond, 60, "frames/s");
}

TEST(Figures, WorkoutTimer) {
    constexpr float TEN_MINUTES = 600;
    double worst = 0;
    for (const float framesPerSecond : {20.f, 30.f, 60.f, 90.f, 120.f, 144.f}) {
        App app({.users = {Sample::NewPlayer()}}, {.framesPerSecond = framesPerSecond});
        app.Become(0).Open(Lunges());
        app.WaitForView(ViewName::ViewWorkout);
        app.Press("Start");
        const WorkoutScore& score = Scene::FindComponent<WorkoutHandler>()->Score();
        // Both clocks are noted together, so only what they gain from here on is compared. If the
        // score goes from 2 to 602.05 while the app's clock gains 600, the drift is 0.05 s.
        const double counted = score.seconds, started = Time::SinceStart();
        app.Advance(TEN_MINUTES);
        // The absolute value lets a slow timer count like a fast one, and the worst of the six
        // rates decides.
        worst = std::max(worst, std::abs((score.seconds - counted) - (Time::SinceStart() - started)));
    }
    Figure::Under("Workouts: the timer's drift in ten minutes, 20 to 144 frames/s", worst, 0.1, "s");
}

} // namespace

} // namespace Quillon::Kinetra
