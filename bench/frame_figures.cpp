#include "engine/core/clock.h"
#include "engine/ui/focus.h"
#include "frame/views/view_manager.h"
#include "support/figures.h"
#include "support/home.h"

#include <QAccessible>

namespace Quillon::Kinetra {

namespace {

/// What a view change takes by its interstitial's fixed steps, from the request until the new view is in use.
constexpr double FIXED_DELAYS = 1.6;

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

/// When a screen reader heard of a focus within the screen in use, in seconds from the key.
double s_FocusTold = -1;
double s_Seconds = 0;

TEST(Figures, FocusAfterAKey) {
    App app({.users = Sample::SixPlayers(App::StartTime())}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    if (!JoinAccessibilityBus(app))
        GTEST_SKIP() << "Needs a session's accessibility bus.";
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* pEvent) {
        const QQuickItem* screen = Focus::Get().Screen();
        auto* item = qobject_cast<QQuickItem*>(pEvent->object());
        if (pEvent->type() == QAccessible::Focus && s_FocusTold < 0 && screen && item && screen->isAncestorOf(item))
            s_FocusTold = s_Seconds;
    });
    double longest = 0;
    for (const auto& [control, view] :
         {std::pair("Workouts", ViewName::ViewWorkoutsMenu), std::pair("Back", ViewName::ViewHome),
          std::pair("Avatar Room", ViewName::ViewMyProfile)}) {
        app.TabTo(control);
        app.Advance(1);
        s_FocusTold = -1;
        s_Seconds = 0;
        app.Key(KeyCode::Return);
        // The frames take app time, or real time where they are slower than that.
        while ((s_FocusTold < 0 || app.CurrentView() != view) && s_Seconds < 10) {
            const double frame = Figure::Milliseconds([&] {
                app.Step();
                app.Draw();
            });
            s_Seconds += std::max<double>(frame / 1000, Time::Delta());
        }
        longest = std::max(longest, s_FocusTold < 0 ? s_Seconds : s_FocusTold);

        app.WaitForView(view);
        if (view == ViewName::ViewHome)
            SkipGreeting(app);
    }
    QAccessible::installUpdateHandler(previous);
    Figure::Under("Accessibility: from a key to the new screen's focus, beyond a change's fixed delays",
                  longest - FIXED_DELAYS, 0.5, "s");
}

} // namespace

} // namespace Quillon::Kinetra
