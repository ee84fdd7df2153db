/*
 * Measures the runner game in two ways: short drawn runs in both orientations for frame times, and
 * a half-hour challenge for the cost of its logic and the growth of its memory. A ScriptedRunner
 * plays in both, acting on the game that the test has opened or found.
 */
#include "support/figures.h"
#include "support/scripted_runner.h"

namespace Quillon::Kinetra {
namespace {

constexpr int FRAMES_A_MINUTE = 3600;

TEST(Figures, RunnerFrames) {
    // Landscape runs the challenge and portrait difficulty 2, for 1800 frames each.
    for (const auto& [width, height, difficulty] :
         {std::tuple{1280, 720, Constants::CHALLENGE_DIFFICULTY}, {720, 1280, 2}}) {
        App app({.users = {Sample::NewPlayer()}}, {.width = width, .height = height});
        Tag& game = OpenRunner(app, difficulty);
        ScriptedRunner script(app, game);
        app.AdvanceUntil([&] {
            app.Draw();
            return game.CurState() == BaseGame::State::Running;
        });
        const auto frames = Figure::Play(app, FRAMES_A_MINUTE / 2, [&] { script.Act(); });
        const std::string what = fmt::format("Runner at {}x{}: ", width, height);
        Figure::AtLeast(what + "frame rate", frames.perSecond, 60, "frames/s");
        Figure::Under(what + "99% of frames", frames.percentile99, 25, "ms");
        Figure::Under(what + "longest frame", frames.longest, 100, "ms");
        Figure::Under(what + "resident", Figure::ResidentMebibytes(), 300, "MiB");
    }
}

TEST(Figures, RunnerChallenge) {
    constexpr int MINUTES = 30;
    constexpr int SETTLING_MINUTES = 5;
    constexpr int FRAMES_PER_PICTURE = 120;
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(ViewName::ViewGameLobbies, GameID::Tag);
    Mediator::RequestLoadView(ViewName::ViewGameTag, Constants::CHALLENGE_DIFFICULTY);
    app.AdvanceUntil([&] { return app.CurrentView() == ViewName::ViewGameTag; });
    // The view is already current here, so the time covers only the wait for the game's component
    // and its first drawing.
    Figure::Under("Runner: setting up the challenge", Figure::Milliseconds([&] {
                      app.AdvanceUntil([] { return Scene::FindComponent<Tag>() != nullptr; });
                      app.Draw();
                  }),
                  500, "ms");

    // The wait above ended only once this component was there, so the pointer is not null.
    Tag& game = *Scene::FindComponent<Tag>();
    ScriptedRunner script(app, game);
    double logic = 0, settled = 0;
    for (int frame = 0; frame < MINUTES * FRAMES_A_MINUTE; ++frame) {
        script.Act();
        // Only the step is timed; the script before it and the drawing after it stay out of the
        // mean.
        logic += Figure::Milliseconds([&] { app.Step(); });
        // Drawing one frame in 120 keeps the long run short: 108,000 steps make 900 pictures.
        if (frame % FRAMES_PER_PICTURE == 0)
            app.Draw();
        // Taken once, at frame 18,000, so that what the game loads in its first five minutes does
        // not count as growth.
        if (frame == SETTLING_MINUTES * FRAMES_A_MINUTE)
            settled = Figure::RetainedMebibytes();
    }
    // Had the game left its view on the way, the mean and the growth would describe some other
    // screen.
    ASSERT_EQ(app.CurrentView(), ViewName::ViewGameTag);
    Figure::Under("Runner: game logic in a frame", logic / (MINUTES * FRAMES_A_MINUTE), 1, "ms");
    Figure::Under("Runner: growth from minute 5 to minute 30", Figure::RetainedMebibytes() - settled, 10, "MiB");
}

} // namespace
} // namespace Quillon::Kinetra
