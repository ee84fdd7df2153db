/*
 * Plays the Catch challenge with a scripted catcher, once in landscape and once in portrait, and
 * holds frame rate, slow frames and resident memory to limits. Each orientation gets an App of its
 * own, on which the game and the script are built.
 */
#include "support/figures.h"
#include "support/scripted_catcher.h"

namespace Quillon::Kinetra {
namespace {

constexpr int FRAMES_A_MINUTE = 3600;

// A minute of the challenge, caught well, so that throws, catches, coins and balloons keep coming.
TEST(Figures, CatchFrames) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}}) {
        App app({.users = {Sample::NewPlayer()}}, {.width = width, .height = height, .accelerometer = true});
        Catch& game = OpenCatch(app, Constants::CHALLENGE_DIFFICULTY);
        ScriptedCatcher catcher(app, game, ScriptedCatcher::Way::Motion);
        // Drawing inside the condition means the lead-up to Running is drawn too, so what the
        // first pictures cost stays out of the measured frames.
        app.AdvanceUntil([&] {
            app.Draw();
            return game.CurState() == BaseGame::State::Running;
        });
        const auto frames = Figure::Play(app, FRAMES_A_MINUTE, [&] { catcher.Act(); });
        const std::string what = fmt::format("Catch at {}x{}: ", width, height);
        Figure::AtLeast(what + "frame rate", frames.perSecond, 60, "frames/s");
        Figure::Under(what + "99% of frames", frames.percentile99, 25, "ms");
        Figure::Under(what + "longest frame", frames.longest, 100, "ms");
        Figure::Under(what + "resident", Figure::ResidentMebibytes(), 300, "MiB");
    }
}

} // namespace
} // namespace Quillon::Kinetra
