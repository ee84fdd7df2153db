/*
 * Records the lobby and tutorial of three games, then the stages of the game-over view. The
 * player's levels and scores are set through the proxy before a view opens, since they decide what
 * it has to show.
 */
#include "data/user_proxy.h"
#include "games/frame/game_tokens.h"
#include "support/gallery.h"

namespace Quillon::Kinetra {
namespace {

TEST(Gallery, GameLobbies) {
    App app({.users = Sample::SixPlayers(App::StartTime())});
    app.Become(0);
    // Tag and Catch get a level above the shown level of 0, while RedLightGreenLight has 0 for
    // both. The first entry names std::pair because the plain braces after it take their type from
    // it.
    for (const auto& [game, level] : {std::pair{GameID::Tag, 1}, {GameID::Catch, 2}, {GameID::RedLightGreenLight, 0}}) {
        app.Player().SetGameLevel(game, level);
        app.Player().SetShownLevel(game, 0);
        app.Open(ViewName::ViewGameLobbies, game);
        app.Advance(2.2f);
        Shoot(app, "ViewGameLobbies-" + EnumName(game));
        app.Open(ViewName::ViewTutorial, game);
        app.Advance(4);
        Shoot(app, "ViewTutorial-" + EnumName(game));
    }
}

TEST(Gallery, GameResults) {
    App app({.users = Sample::SixPlayers(App::StartTime())});
    UserProxy& player = app.Become(0).Player();
    // An award of 240 beats the high score of 180, and progress of 95 on level 1 is close enough
    // for the level-up awaited below.
    player.SetScoreAwarded(240);
    player.SetScoreTotal(0);
    player.SetGameHighScore(GameID::Tag, 180);
    player.SetSpeedLevel(1);
    player.SetSpeedProgress(95);
    app.Open(ViewName::ViewGameOver, ViewGameOverData{GameID::Tag, true, false});
    app.Advance(1);
    Shoot(app, "ViewGameOver-1-record");
    app.Advance(6);
    Shoot(app, "ViewGameOver-2-points");
    // Waiting for the text ties the picture to the stage itself, not to the summed length of the
    // stages before.
    app.WaitFor("SPEED LEVELED UP!");
    app.Advance(1.4f);
    Shoot(app, "ViewGameOver-3-level");
    app.WaitFor("GREAT JOB!");
    app.Advance(1);
    Shoot(app, "ViewGameOver-4-skills");

    player.SetScoreAwarded(0);
    app.Open(ViewName::ViewGameOver, ViewGameOverData{GameID::RedLightGreenLight, false, false});
    app.WaitFor("Okay");
    app.Advance(1);
    Shoot(app, "ViewGameOver-5-okay");
}

} // namespace
} // namespace Quillon::Kinetra
