/*
 * Walks through the menus as a family with six players, timing presses and tracking the peak of
 * resident memory, and then scrolls the team grid for its frame rate. In the first test the peak
 * is shared by the frame lambda, the waits that call it and the presses, which are timed apart
 * from it.
 */
#include "engine/core/clock.h"
#include "support/figures.h"
#include "support/home.h"

namespace Quillon::Kinetra {

namespace {

Sample::Store Family() {
    return {.users = Sample::SixPlayers(App::StartTime()), .parent = Sample::Parent(App::StartTime())};
}

TEST(Figures, MenuPresses) {
    App app(Family());
    // As in the running app, every step is drawn, and the resident size is read after every frame.
    double resident = 0;
    const auto frame = [&] {
        app.Step();
        app.Draw();
        resident = std::max(resident, Figure::ResidentMebibytes());
    };
    // The end is fixed once on the app's clock, which the steps inside frame() move on; without
    // them the loop would not finish.
    const auto playFor = [&](double pSeconds) {
        for (const double end = Time::SinceStart() + pSeconds; Time::SinceStart() < end;)
            frame();
    };
    // The frame runs inside the condition, so that the way to the view is drawn and its memory
    // read as well.
    app.AdvanceUntil([&] {
        frame();
        return app.CurrentView() == ViewName::ViewUserSelect;
    });
    playFor(1);
    app.Press("Continue as player 1");
    SkipGreeting(app);

    double slowest = 0;
    for (const char* control : {"Settings", "Music", "Close", "Links", "Links", "Avatar Room"}) {
        playFor(1);
        // Covers the press, one step and one drawing, so the time ends when the first picture
        // after the press is made.
        slowest = std::max(slowest, Figure::Milliseconds([&] {
                               app.Press(control);
                               app.Step();
                               app.Draw();
                           }));
        // The timed press does not go through frame(), so its memory is read here, outside the
        // measured time.
        resident = std::max(resident, Figure::ResidentMebibytes());
    }
    app.AdvanceUntil([&] {
        frame();
        return app.CurrentView() == ViewName::ViewMyProfile;
    });
    playFor(2);
    Figure::Under("Front end: from a press to its effect", slowest, 50, "ms");
    Figure::Under("Front end: resident in the menus", resident, 220, "MiB");
}

TEST(Figures, MenuScrolling) {
    constexpr int FRAMES = 240;
    // The team grid is the longest list, and scrolls on a tablet.
    App app(Family(), {.width = 1024, .height = 768});
    app.Become(0).Open(ViewName::ViewTeamSelect);
    ScrollView& list = *Scene::Find("teamScroll")->GetComponent<ScrollView>();
    float phase = 0;
    // The absolute sine keeps the position between the top and the furthest scroll. At 0.05 a
    // frame the phase reaches 12 after 240 frames, nearly four sweeps of pi each, so the list runs
    // down and back up several times.
    const auto scroll = [&] {
        list.SetScrollPosition({0, list.MaxScrollPosition().y * std::abs(std::sin(phase += 0.05f))});
    };
    Figure::AtLeast("Front end: scrolling", Figure::Play(app, FRAMES, scroll).perSecond, 60, "frames/s");
}

} // namespace

} // namespace Quillon::Kinetra
