/*
 * Pictures the catch game at set moments and records a film of it. The still pictures launch their
 * items by hand, so that the same scene comes up each time, while the film leaves the play to a
 * ScriptedCatcher.
 */
#include "support/film.h"
#include "support/gallery.h"
#include "support/scripted_catcher.h"

namespace Quillon::Kinetra {
namespace {

using Way = ScriptedCatcher::Way;

TEST(Gallery, CatchGame) {
    App app({.users = Sample::SixPlayers(App::StartTime())});
    Catch& game = OpenCatch(app, 1);
    app.Advance(0.8f);
    Shoot(app, "ViewGameCatch-1-countdown");
    app.AdvanceUntil([&] { return game.CurState() == BaseGame::State::Running; });
    // Three items go to three different lanes, 0.6 seconds apart. When the picture is taken, the
    // football has been under way for 4 seconds and the coin for 2.8.
    game.LaunchItem(CatchItem::ItemType::Football, 1);
    app.Advance(0.6f);
    game.LaunchItem(CatchItem::ItemType::Balloon, 0);
    app.Advance(0.6f);
    game.LaunchItem(CatchItem::ItemType::Coin, 2);
    app.Advance(2.8f);
    Shoot(app, "ViewGameCatch-2-throws");
    app.Key(KeyCode::Space);
    app.Advance(0.9f);
    Shoot(app, "ViewGameCatch-3-catch");
    bool missed = false;
    // Registered before time moves on, so the miss cannot slip by between two checks.
    game.OnFootballMissed.Add(game, [&] { missed = true; });
    app.AdvanceUntil([&] { return missed; }, 100);
    app.Advance(0.4f);
    Shoot(app, "ViewGameCatch-4-miss");
}

TEST(Film, Catch) {
    App app({.users = Sample::SixPlayers(App::StartTime())}, {.accelerometer = true});
    Catch& game = OpenCatch(app, 0);
    ScriptedCatcher script(app, game, Way::Keys);
    // Plays on until two items are in the air, so that the film does not open on an empty field.
    script.PlayUntil([&] { return game.Items().size() == 2; });
    RecordFilm(app, "Catch", [&] { script.Act(); });
}

} // namespace
} // namespace Quillon::Kinetra
