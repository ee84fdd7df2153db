/*
 * Plays RedLightGreenLight with a scripted dancer and records its stages in order, then films a
 * second game. The dancer acts while PlayUntil waits for a condition on the game; a plain Advance
 * only lets time pass. Conditions follow the game's own state, so pictures don't depend on exact
 * timing.
 */
#include "support/film.h"
#include "support/gallery.h"
#include "support/scripted_dancer.h"

namespace Quillon::Kinetra {
namespace {

using Way = ScriptedDancer::Way;
using Colour = Lights::LightColour;

TEST(Gallery, RedLightGreenLightGame) {
    App app({.users = Sample::SixPlayers(App::StartTime())}, {.accelerometer = true});
    RedLightGreenLight& game = OpenRedLight(app, Constants::CHALLENGE_DIFFICULTY);
    app.Advance(0.8f);
    Shoot(app, "ViewGameRedLightGreenLight-1-countdown");
    ScriptedDancer dancer(app, game, Way::Motion);
    dancer.PlayUntil([&] { return game.CurState() == BaseGame::State::Running; });
    dancer.PlayUntil([&] { return game.TotalScore() > 0; });
    app.Advance(0.2f);
    Shoot(app, "ViewGameRedLightGreenLight-2-green");
    dancer.PlayUntil([&] { return game.GetLights().CurrentLightColour() == Colour::Red; });
    app.Advance(1);
    Shoot(app, "ViewGameRedLightGreenLight-3-red");
    // Any camera other than index 0 will do, so the test does not fix which cut comes first.
    dancer.PlayUntil([&] { return game.Cameras().LastCameraIndex() != 0; }, 60);
    app.Advance(1);
    Shoot(app, "ViewGameRedLightGreenLight-4-cut");
    // Just knocked out, before sinking.
    dancer.PlayUntil(
        [&] {
            // Dead alone is not enough: the out icon must have reached full opacity and the dancer
            // must still be in the picture.
            return std::ranges::any_of(game.Opponents().Opponents(), [](const auto& pOpponent) {
                return pOpponent->State() == Dancer::DancerState::Dead && pOpponent->OutIconAlpha() == 1 &&
                       !pOpponent->IsOffScreen();
            });
        },
        100);
    Shoot(app, "ViewGameRedLightGreenLight-5-out");
    // The app now advances without the dancer. The round time counts down, so this stops when
    // fewer than 8 seconds are left.
    app.AdvanceUntil([&] { return game.CurrentRoundTime() < 8; }, 120);
    Shoot(app, "ViewGameRedLightGreenLight-6-hurry");
    app.AdvanceUntil([&] { return game.CurState() == BaseGame::State::Ended; }, 20);
    app.Advance(2);
    Shoot(app, "ViewGameRedLightGreenLight-7-end");
}

TEST(Film, RedLightGreenLight) {
    App app({.users = Sample::SixPlayers(App::StartTime())}, {.accelerometer = true});
    RedLightGreenLight& game = OpenRedLight(app, 0);
    ScriptedDancer dancer(app, game, Way::Motion);
    // The film starts only once the game is running, which leaves the countdown out. The callback
    // keeps the dancer playing during the recording.
    dancer.PlayUntil([&] { return game.CurState() == BaseGame::State::Running; });
    RecordFilm(app, "RedLightGreenLight", [&] { dancer.Act(); });
}

} // namespace
} // namespace Quillon::Kinetra
