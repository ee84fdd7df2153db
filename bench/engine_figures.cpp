/*
 * Times the tween update on its own with a thousand endless tweens, counting the heap blocks it
 * takes, and then measures how much faster than real time the driver runs a whole app.
 */
#include "allocations.h"
#include "engine/frame_steps.h"
#include "support/figures.h"

namespace Quillon::Kinetra {
namespace {

TEST(Figures, Tweens) {
    constexpr int TWEENS = 1000;
    constexpr int FRAMES = 600;
    Driver driver;
    Scope scope;
    // Sized once and not grown afterwards, because each tween's setter keeps a reference to its
    // element.
    std::vector<float> values(TWEENS);
    for (float& value : values)
        TweenFactory(scope)
            .Value(0, 1, 0.7f, [&value](float pNow) { value = pNow; })
            .Loops(Tween::FOREVER, LoopType::Yoyo);
    // One step before the first reading keeps what the tweens take at their start out of the
    // steady frames.
    driver.Step();
    const std::optional<long> allocationsBefore = Figure::Allocations();
    const double time = Figure::Milliseconds([] {
        for (int frame = 0; frame < FRAMES; ++frame)
            FrameSteps::UpdateTweens(1.f / 60);
    });
    const std::optional<long> allocationsAfter = Figure::Allocations();
    Figure::Under("Engine: a frame of 1,000 live tweens", time / FRAMES, 0.3, "ms");
    // Both readings are empty in a sanitizer build, which then checks the time alone.
    if (allocationsBefore && allocationsAfter)
        Figure::Under("Engine: allocations in 600 steady frames of 1,000 tweens",
                      static_cast<double>(*allocationsAfter - *allocationsBefore), 1, "blocks");
}

TEST(Figures, DriverSpeed) {
    constexpr float SECONDS = 120;
    App app({.users = Sample::SixPlayers(App::StartTime())});
    app.WaitForView(ViewName::ViewUserSelect);
    const double time = Figure::Milliseconds([&] { app.Advance(SECONDS); });
    // 120 app seconds are 120,000 ms, so a run of 1200 ms gives exactly 100 times.
    Figure::AtLeast("Engine: the driver against real time", SECONDS * 1000 / time, 100, "times");
}

} // namespace
} // namespace Quillon::Kinetra
