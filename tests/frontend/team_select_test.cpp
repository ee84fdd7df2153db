#include "data/user_proxy.h"
#include "support/home.h"
#include "support/tracked_events.h"

namespace Quillon::Kinetra {
namespace {

TEST(TeamSelect, ANewProfileIsSavedOnlyWhenItsTeamIsConfirmed) {
    App app({.users = {Sample::NewPlayer(0)}});
    TrackedEvents events;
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
    EXPECT_EQ(app.Stored().users.size(), 1u);

    arrive();
    app.Press("Dozeville Sloths");
    app.Press("Tumbleton Llamas");
    EXPECT_FALSE(app.Find("Dozeville Sloths")->checked);
    app.Press("Confirm");
    app.WaitForView(ViewName::ViewGenderSelect);
    EXPECT_EQ(app.Stored().users.at(1)->TeamAbbreviation, "LLA");
    EXPECT_EQ(events.Named("FTUXStart"),
              (std::vector<TrackedEvents::Parameters>{{{"newUser", "False"}}, {{"newUser", "True"}}}));
}

TEST(TeamSelect, AReturningPlayerFindsTheirTeamMarkedAndGoesBackWhereTheyWere) {
    App app({.users = {Sample::NewPlayer()}, .parent = Sample::Parent(App::StartTime())});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Continue as player 1");
    SkipGreeting(app);
    const std::string team = app.Player().Team()->Name;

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
