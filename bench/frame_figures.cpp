#include "engine/core/clock.h"
#include "frame/views/view_manager.h"
#include "support/figures.h"

namespace Quillon::Kinetra {

namespace {

TEST(Figures, StartUp) {
    std::optional<App> app;
    const double beforeSplash = Figure::Milliseconds([&] {
        app.emplace(Sample::Store{.users = Sample::SixPlayers(App::StartTime())});
        app->Draw();
    });
    // The splash's frames take app time, or real time where they are slower than that.
    double seconds = beforeSplash / 1000;
    while (app->CurrentView() != ViewName::ViewUserSelect) {
        const double frame = Figure::Milliseconds([&] {
            app->Step();
            app->Draw();
        });
        seconds += std::max<double>(frame / 1000, Time::Delta());
    }
    Figure::Under("Frame: from launch to player selection", seconds, 2.5, "s");
}

TEST(Figures, ViewChanges) {
    constexpr double FIXED_DELAYS = 1.6;
    constexpr int CHANGES = 200;
    constexpr ViewName VIEWS[] = {ViewName::ViewMyProfile, ViewName::ViewAchievements, ViewName::ViewWorkoutsMenu,
                                  ViewName::ViewUserSelect};
    App app({.users = Sample::SixPlayers(App::StartTime())});
    app.Become(0);
    // What stays, not what a screen holds while it is up: the least resident over the first and the last changes.
    constexpr int SAMPLES = 20;
    double longestMaking = 0, longestAddition = 0;
    double residentWhenWarm = std::numeric_limits<double>::max(), residentAtEnd = residentWhenWarm;
    for (int change = -8; change < CHANGES; ++change) {
        const ViewName view = VIEWS[(change + CHANGES) % std::size(VIEWS)];
        const double start = Time::SinceStart();
        Mediator::RequestLoadView(view);
        app.Advance(1);
        double lastFrame = 0;
        while (app.CurrentView() != view)
            lastFrame = Figure::Milliseconds([&] { app.Step(); });
        longestMaking = std::max(longestMaking, lastFrame);
        longestAddition = std::max(longestAddition, Time::SinceStart() - start - FIXED_DELAYS + lastFrame / 1000);
        app.WaitForView(view);
        app.Draw();
        if (change >= 0 && change < SAMPLES)
            residentWhenWarm = std::min(residentWhenWarm, Figure::RetainedMebibytes());
        if (change >= CHANGES - SAMPLES)
            residentAtEnd = std::min(residentAtEnd, Figure::RetainedMebibytes());
    }
    Figure::Under("Frame: making a view", longestMaking, 50, "ms");
    Figure::Under("Frame: a view change beyond its fixed delays", longestAddition, 0.3, "s");
    Figure::Under("Frame: memory growth over 200 view changes", residentAtEnd - residentWhenWarm, 5, "MiB");
}

} // namespace

} // namespace Quillon::Kinetra
