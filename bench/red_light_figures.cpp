/*
 * Plays the red light challenge with a scripted dancer in landscape and then in portrait, checking
 * speed and resident memory after each run. The script acts through the callback given to
 * Figure::Play, so the game keeps being played while it is measured.
 */
#include "support/figures.h"
#include "support/scripted_dancer.h"

namespace Quillon::Kinetra {
namespace {

constexpr int FRAMES_A_MINUTE = 3600;

// The whole challenge round, with the cuts of the red lights and the flashes of every switch.
TEST(Figures, RedLightFrames) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}}) {
        App app({.users = {Sample::NewPlayer()}}, {.width = width, .height = height, .accelerometer = true});
        RedLightGreenLight& game = OpenRedLight(app, Constants::CHALLENGE_DIFFICULTY);
        ScriptedDancer dancer(app, game, ScriptedDancer::Way::Motion);
        app.AdvanceUntil([&] {
            app.Draw();
            return game.CurState() == BaseGame::State::Running;
        });
        const auto frames = Figure::Play(app, FRAMES_A_MINUTE, [&] { dancer.Act(); });
        const std::string what = fmt::format("Red light at {}x{}: ", width, height);
        Figure::AtLeast(what + "frame rate", frames.perSecond, 60, "frames/s");
        // One frame in a hundred, some 36 of the 3600, may go beyond this limit, but those are
        // still held to the longest frame's.
        Figure::Under(what + "99% of frames", frames.percentile99, 25, "ms");
        Figure::Under(what + "longest frame", frames.longest, 100, "ms");
        Figure::Under(what + "resident", Figure::ResidentMebibytes(), 300, "MiB");
    }
}

} // namespace
} // namespace Quillon::Kinetra
