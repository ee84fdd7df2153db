/*
 * Measures the screens for grown-ups: opening the dashboard, switching it between six children,
 * and scrolling a teacher's list of groups. The dashboard is opened twice through
 * LongestFrameOpening, and the second opening is the one held to a limit. The switches that follow
 * use the dashboard which that opening left in place.
 */
#include "frame/bus/mediator.h"
#include "frame/views/view_manager.h"
#include "support/figures.h"

namespace Quillon::Kinetra {

namespace {

Sample::Store Family() {
    return {.users = Sample::SixPlayers(App::StartTime()), .parent = Sample::Parent(App::StartTime())};
}

/// The longest frame, drawn, from the request of a view until it is in use.
double LongestFrameOpening(App& pApp, ViewName pView) {
    double longest = 0;
    Mediator::RequestLoadView(pView);
    // The condition does the stepping and drawing itself, so that each of its frames can be timed
    // alone and the slowest kept.
    pApp.AdvanceUntil([&] {
        longest = std::max(longest, Figure::Milliseconds([&] {
                               pApp.Step();
                               pApp.Draw();
                           }));
        // The view's name by itself is not enough: the wait goes on until the first child can be
        // found, so the frames that build the content are counted too.
        return pApp.CurrentView() == pView && pApp.Find("Player 1");
    });
    return longest;
}

TEST(Figures, GrownupsDashboard) {
    App app(Family());
    app.Open(ViewName::ViewParentProfileManager);
    app.Advance(1);
    // Once to warm the caches of the templates and the costumes.
    LongestFrameOpening(app, ViewName::ViewParentDashboard);
    // Leaves the dashboard again, so that the second request is a real change of view.
    app.Open(ViewName::ViewParentProfileManager);
    app.Advance(1);
    Figure::Under("Grown-ups: the dashboard made with six full profiles",
                  LongestFrameOpening(app, ViewName::ViewParentDashboard), 100, "ms");

    app.Advance(2);
    double slowest = 0;
    for (const char* child : {"Player 1", "Player 2", "Player 3", "Player 4", "Player 5", "Player 6"}) {
        // Half a second and a drawing between presses let the last switch settle, so its remaining
        // work is not charged to the next press.
        app.Advance(0.5f);
        app.Draw();
        slowest = std::max(slowest, Figure::Milliseconds([&] {
                               app.Press(child);
                               app.Step();
                               app.Draw();
                           }));
    }
    Figure::Under("Grown-ups: the dashboard switches child", slowest, 50, "ms");
}

TEST(Figures, GrownupsGroupList) {
    constexpr int FRAMES = 240;
    App app({.users = {Sample::NewPlayer()}, .teacher = Sample::Teacher(50)});
    app.Open(ViewName::ViewTeacherQuickplay);
    app.Advance(1);
    // The first is the list's page, the second the form's.
    auto& list = Scene::Find("pageScroll")->GetOrAddComponent<ScrollView>();
    float phase = 0;
    // Each frame moves the list along an absolute sine, between its top and its furthest position.
    // The limit is read anew each time, so a change in the list's length is followed.
    const auto scroll = [&] {
        list.SetScrollPosition({0, list.MaxScrollPosition().y * std::abs(std::sin(phase += 0.05f))});
    };
    Figure::AtLeast("Grown-ups: a list of 50 groups scrolling", Figure::Play(app, FRAMES, scroll).perSecond, 60,
                    "frames/s");
}

} // namespace

} // namespace Quillon::Kinetra
