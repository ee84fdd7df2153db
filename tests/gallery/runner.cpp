/*
 * Records the runner game Tag in a practice run that is won, in a challenge run that is lost, and
 * on film. A ScriptedRunner plays the first and the last; the challenge is left unplayed so that
 * lives are lost. Moments are found by game state or by distance along z.
 */
#include "support/film.h"
#include "support/gallery.h"
#include "support/scripted_runner.h"

namespace Quillon::Kinetra {
namespace {

TEST(Gallery, RunnerPractice) {
    App app({.users = Sample::SixPlayers(App::StartTime())});
    Tag& game = OpenRunner(app, 2);
    ScriptedRunner script(app, game);
    const RunningPlayer& player = game.Player();
    // The script plays up to the moment, then pLater seconds pass without it. For "3-jump" the
    // jump begins, 0.3 seconds go by, and the picture shows the runner in the air. A pLater of 0
    // shoots at the moment itself.
    const auto shootAt = [&](std::string_view pName, const std::function<bool()>& pMoment, float pLater) {
        script.PlayUntil(pMoment);
        app.Advance(pLater);
        Shoot(app, fmt::format("ViewGameTag-{}", pName));
    };
    shootAt(
        "1-countdown", [] { return true; }, 0.8f);
    shootAt(
        "2-taunt", [&] { return game.Opponent()->HasTaunted(); }, 0.4f);
    shootAt(
        "3-jump", [&] { return player.GetState() == Runner::State::Jumping; }, 0.3f);
    shootAt(
        "4-slide", [&] { return player.GetState() == Runner::State::Sliding; }, 0.35f);
    shootAt(
        "5-lanes", [&] { return player.Position().z > 335; }, 0);
    app.Key(KeyCode::Escape);
    app.Advance(1);
    Shoot(app, "PopupPause");
    // The second Escape closes the pause again; without it the run could not go on to the finish.
    app.Key(KeyCode::Escape);
    shootAt(
        "6-finish", [&] { return player.Position().z > game.Course().LevelLength() - 16; }, 0);
    shootAt(
        "7-win", [&] { return game.CurState() == BaseGame::State::Ended; }, 3.1f);
}

TEST(Gallery, RunnerChallenge) {
    App app({.users = Sample::SixPlayers(App::StartTime())}, {.accelerometer = true});
    Tag& game = OpenRunner(app, Constants::CHALLENGE_DIFFICULTY);
    bool warned = false;
    // Declared after warned, so it is destroyed first and the handler does not outlive the flag it
    // writes to.
    Scope listening;
    game.OnObstacleInbound.Add(listening,
                               [&](ObstacleType pType, Runner::Lane) { warned |= pType == ObstacleType::Jump; });
    app.AdvanceUntil([&] { return game.Player().Lives() == 2; }, 120);
    app.Advance(0.2f);
    Shoot(app, "ViewGameTag-hit");
    // Earlier jump warnings have set the flag already and would end the next wait at once. Zero
    // lives ends that wait too, in case no warning comes.
    warned = false;
    app.AdvanceUntil([&] { return warned || game.Player().Lives() == 0; }, 120);
    app.Advance(0.2f);
    Shoot(app, "ViewGameTag-warning");
    app.AdvanceUntil([&] { return game.Player().Lives() == 0; }, 120);
    app.Advance(3.5f);
    Shoot(app, "ViewGameTag-lose");
}

TEST(Film, Tag) {
    constexpr float START = 212;
    App app({.users = Sample::SixPlayers(App::StartTime())}, {.accelerometer = true});
    Tag& game = OpenRunner(app, 2);
    ScriptedRunner script(app, game, {.reactionSeconds = 0.25f});
    script.PlayUntil([&] { return game.Player().Position().z > START; });
    RecordFilm(app, "Tag", [&] { script.Act(); });
}

} // namespace
} // namespace Quillon::Kinetra
