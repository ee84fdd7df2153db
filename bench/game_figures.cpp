#include "support/figures.h"
#include "support/scripted_catcher.h"
#include "support/scripted_dancer.h"

namespace Quillon::Kinetra {
namespace {

constexpr int FRAMES_A_MINUTE = 3600;

/// A minute of a game's challenge in both orientations, played well by a script that takes the game it opens.
template <class Game, class Script>
void MeasureFrames(std::string_view pName, Game& (*pOpen)(App&, int), typename Script::Way pWay) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}}) {
        App app({.users = {Sample::NewPlayer()}}, {.width = width, .height = height, .accelerometer = true});
        Game& game = pOpen(app, Constants::CHALLENGE_DIFFICULTY);
        Script script(app, game, pWay);
        app.AdvanceUntil([&] {
            app.Draw();
            return game.CurState() == BaseGame::State::Running;
        });
        const auto frames = Figure::Play(app, FRAMES_A_MINUTE, [&] { script.Act(); });
        const std::string what = fmt::format("{} at {}x{}: ", pName, width, height);
        Figure::AtLeast(what + "frame rate", frames.perSecond, 60, "frames/s");
        Figure::Under(what + "99% of frames", frames.percentile99, 25, "ms");
        Figure::Under(what + "longest frame", frames.longest, 100, "ms");
        Figure::Under(what + "resident", Figure::ResidentMebibytes(), 300, "MiB");
    }
}

// With the cuts of the red lights and the flashes of every switch.
TEST(Figures, RedLightFrames) {
    MeasureFrames<RedLightGreenLight, ScriptedDancer>("Red light", OpenRedLight, ScriptedDancer::Way::Motion);
}

// Caught well, so that throws, catches, coins and balloons keep coming.
TEST(Figures, CatchFrames) {
    MeasureFrames<Catch, ScriptedCatcher>("Catch", OpenCatch, ScriptedCatcher::Way::Motion);
}

} // namespace
} // namespace Quillon::Kinetra
