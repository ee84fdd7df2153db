/*
 * Follows a player through the team screen, both on the way to a new profile and from the settings
 * of an existing one. The store is compared after Back and after Confirm, as only Confirm may
 * write the marked team. One test leaves the driver's presses aside and watches the scale of the
 * controls frame by frame, to see how marking a team affects their opening animation.
 */
#include "data/user_proxy.h"
#include "frontend/team_select/view_team_select.h"
#include "support/home.h"
#include "support/tracked_events.h"

namespace Quillon::Kinetra {
namespace {

TEST(TeamSelect, ANewProfileIsSavedOnlyWhenItsTeamIsConfirmed) {
    App app({.users = {Sample::NewPlayer(0)}});
    TrackedEvents events;
    // Goes from player selection to the team screen with no team marked yet, which is why Confirm
    // must be missing at the end.
    const auto arrive = [&] {
        app.WaitForView(ViewName::ViewUserSelect);
        app.Press("New player, player 2");
        app.WaitForView(ViewName::ViewTeamSelect);
        app.Press("Continue");
        app.Advance(0.5f);
        EXPECT_FALSE(app.Find("Confirm"));
    };

    arrive();
    app.Press("Dozeville Sloths");
    app.Press("Back");
    // A team was marked, but Back drops the new profile along with it, so only the first player is
    // stored.
    EXPECT_EQ(app.Stored().users.size(), 1u);

    arrive();
    app.Press("Dozeville Sloths");
    app.Press("Tumbleton Llamas");
    // Marking a second team takes the mark from the first.
    EXPECT_FALSE(app.Find("Dozeville Sloths")->checked);
    app.Press("Confirm");
    app.WaitForView(ViewName::ViewGenderSelect);
    EXPECT_EQ(app.Stored().users.at(1)->TeamAbbreviation, "LLA");
    EXPECT_EQ(events.Named("FTUXStart"),
              (std::vector<TrackedEvents::Parameters>{{{"newUser", "False"}}, {{"newUser", "True"}}}));
}

TEST(TeamSelect, MarkingATeamStopsThePopInButLetsThePopsBeforeTheLastRunOn) {
    App app({.users = {Sample::NewPlayer(0)}});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("New player, player 2");
    app.WaitForView(ViewName::ViewTeamSelect);
    app.Press("Continue");
    const auto controls = Scene::Root().GetComponentsInChildren<ComponentTeamSelection>();
    // Enough controls that plenty are still waiting when the fourth one starts; otherwise the last
    // check could not tell a stopped row from a finished one.
    ASSERT_GT(controls.size(), 12U);
    const auto movingNow = [&] {
        std::set<size_t> moving;
        // The last control is left out because it is the one clicked below, and its own movement
        // would blur the result.
        for (size_t i = 0; i + 1 < controls.size(); ++i)
            if (std::abs(controls[i]->PulseHolder().LocalScale().x - 1) > 1e-3f)
                moving.insert(i);
        return moving;
    };
    // The pops start one after another, so a moment in, a few have started and most have not.
    size_t lastStarted = 0;
    // Ends once a control with index 3 or higher is seen moving. The highest moving index then
    // marks how far the row has come.
    while (lastStarted < 3) {
        app.Step();
        if (const auto moving = movingNow(); !moving.empty())
            lastStarted = *moving.rbegin();
    }
    // At once: a press by the driver would wait for the controls to come to rest.
    controls.back()->GetButton()->OnClick();

    // Gathers every control seen moving in the ten frames after the click: index 0 must still be
    // among them, and none may lie beyond lastStarted.
    std::set<size_t> moving;
    for (int frame = 0; frame < 10; ++frame) {
        app.Step();
        moving.merge(movingNow());
    }
    ASSERT_TRUE(moving.contains(0)) << "an early pop runs to its end";
    EXPECT_LE(*moving.rbegin(), lastStarted) << "no further pop starts";
}

TEST(TeamSelect, AReturningPlayerFindsTheirTeamMarkedAndGoesBackWhereTheyWere) {
    App app({.users = {Sample::NewPlayer()}, .parent = Sample::Parent(App::StartTime())});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Continue as player 1");
    SkipGreeting(app);
    const std::string team = app.Player().Team()->Name;

    // Back comes first. The second pass again expects the old team in the header and on a control,
    // which shows that Back did not keep the Sloths; only Confirm stores them.
    for (const char* leave : {"Back", "Confirm"}) {
        app.Press("Settings");
        app.Press("Team");
        app.WaitForView(ViewName::ViewTeamSelect);
        EXPECT_EQ(std::ranges::count(app.Elements(), team, &Driver::Element::name), 2) << "the header and the control";
        EXPECT_TRUE(app.Find("Confirm"));
        app.Press("Dozeville Sloths");
        app.Press(leave);
        SkipGreeting(app);
    }
    EXPECT_EQ(app.Stored().users[0]->TeamAbbreviation, "SLO");
}

} // namespace
} // namespace Quillon::Kinetra
