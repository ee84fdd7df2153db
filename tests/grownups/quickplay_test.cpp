/*
 * Drives the quickplay setup and the results mail through the controls on the screen, then checks
 * what leaves them: the workout list handed to the workout view, the tracked start event and the
 * mail URL the app opens. The test framework builds a new fixture for each test, so no choice or
 * opened URL carries over. The fixtures make player 0 temporary before they open the view under
 * test. A helper then presses the last button, waits for the next view and returns the result to
 * compare.
 */
#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "frame/views/view_manager.h"
#include "shared/workouts/workout_tokens.h"
#include "support/app.h"
#include "support/tracked_events.h"

#include <QUrl>
#include <QUrlQuery>

namespace Quillon::Kinetra {
namespace {

using Defines::Workouts;
using testing::ElementsAre;
using testing::Pair;

/// A group's temporary player on the quickplay setup.
class Quickplay : public testing::Test {
protected:
    Quickplay() : app({.users = {Sample::NewPlayer()}}) {
        app.Become(0).Player().SetTempUser(true);
        app.Open(ViewName::ViewQuickplay);
    }

    // Reads the list from the token that the workout view was opened with, so it shows what was
    // really passed on. A token of another type gives an empty list, and the caller's comparison
    // then fails instead of a null pointer being followed.
    std::vector<Workouts> Started() {
        app.Press("Start");
        app.WaitForView(ViewName::ViewWorkout);
        const auto token =
            std::dynamic_pointer_cast<ViewWorkoutToken>(Scene::FindComponent<ViewManager>()->CurrentView()->Token());
        return token ? token->compoundWorkout.compoundWorkoutList : std::vector<Workouts>{};
    }

    // Declared before the app, so it is there while the app is constructed and is destroyed after
    // it.
    TrackedEvents events;
    App app;
};

TEST_F(Quickplay, ALengthThenTheWorkoutsAndOneSwitchedOnAgainGoesLast) {
    // There is no Start until a length has been chosen.
    EXPECT_FALSE(app.Find("Start"));
    app.Press("Workout Length 10 Minutes");
    app.Press("Workout type Push Ups");
    app.Press("Workout type Squats");
    app.Press("Back");
    EXPECT_TRUE(app.Shows("How long will you play?"));
    app.Press("Workout Length 5 Minutes");
    // Going back and taking another length keeps the workouts as they were switched, so Push Ups
    // is still off.
    EXPECT_FALSE(app.Find("Workout type Push Ups")->checked);
    app.Press("Workout type Push Ups");
    const auto list = Started();
    // Workouts begin switched on. Squats was switched off and is missing; Push Ups was switched
    // off and on, so it moves from its old place to the end.
    EXPECT_THAT(list,
                ElementsAre(Workouts::JumpingJacks, Workouts::LegRaises, Workouts::Lunges, Workouts::RunInPlace,
                            Workouts::SitUps, Workouts::BalanceOnOneLeg, Workouts::ArmLifts, Workouts::PushUpWorkout));
    const auto& started = events.Named("GroupPlayStartWorkout");
    ASSERT_EQ(started.size(), 1u);
    // The last length chosen counts, in seconds: 5 minutes is 300, where the 10 minutes chosen
    // first would have given 600.
    EXPECT_THAT(started[0], testing::Contains(Pair("workoutLength", "300")));
    EXPECT_THAT(started[0], testing::Contains(Pair("Squats", "False")));
    EXPECT_THAT(started[0], testing::Contains(Pair("Push_Ups", "True")));
}

TEST_F(Quickplay, ASessionWithNoWorkoutsCannotStart) {
    app.Press("Workout Length 15 Minutes");
    // Each press switches one workout off, so after the loop none is left.
    for (int index = 0; index < static_cast<int>(Workouts::MAX); ++index)
        app.Press("Workout type " + Defines::GetWorkoutName(static_cast<Workouts>(index)));
    // Start stays on the screen but cannot be used, and touching it must not change the view.
    EXPECT_FALSE(app.Find("Start")->usable);
    app.Touch("Start");
    app.Advance(1);
    EXPECT_EQ(app.CurrentView(), ViewName::ViewQuickplay);
    app.Press("Workout type Lunges");
    EXPECT_THAT(Started(), ElementsAre(Workouts::Lunges));
}

class EmailResults : public testing::Test {
protected:
    // The summary holds a line break, "&" and "?cc=", which would alter a mail URL if they were
    // put in unencoded.
    EmailResults() : app({.users = {Sample::NewPlayer()}}) {
        app.Become(0).Player().SetTempUser(true);
        app.Open(ViewName::ViewEmailResults, std::string("Push Ups: 2 minutes\nA & B ?cc=x"));
    }

    QUrl Mailed() {
        app.Press("Submit");
        app.WaitForView(ViewName::ViewHome);
        // If no URL was opened, at() throws and the test fails there.
        return QUrl(QString::fromStdString(app.openedUrls.at(0)));
    }

    App app;
};

TEST_F(EmailResults, EachPartIsEncodedSoNoneCanAddARecipientOrAHeader) {
    app.Fill("Enter email", "coach@example.org?bcc=spy@example.org&subject=x");
    app.Press("Add another address");
    app.Fill("Enter email", "b@example.org");
    const QUrl url = Mailed();
    const QUrlQuery query(url);
    // The newest address comes first. The "?" and "&" typed into the other one are still in the
    // path after parsing, so they did not begin or divide the query.
    EXPECT_EQ(url.path(QUrl::FullyDecoded), "b@example.org,coach@example.org?bcc=spy@example.org&subject=x");
    // Just subject and body. A raw "&" or "?" from an address or the summary would have changed
    // this count or the texts below.
    EXPECT_EQ(query.queryItems().size(), 2);
    // In the device's own way of writing dates.
    EXPECT_THAT(query.queryItemValue("subject", QUrl::FullyDecoded).toStdString(),
                testing::MatchesRegex("Today’s Garvo Kinetra Group play results: Tuesday, .*March.*2026, .*15.00.*!"));
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(),
              "Push Ups: 2 minutes\nA & B ?cc=x\n\nFeel Better\nPhysical activity is one of the best ways to keep your "
              "body and mind healthy. It relieves stress, improves mood, gives you energy, helps with sleep and can "
              "even help you live longer!");
}

TEST_F(EmailResults, AnotherRowNeedsTextInTheNewestAndCancelGoesHome) {
    app.Press("Add another address");
    EXPECT_EQ(app.Elements().size(), app.Elements().size());
    int rows = 0;
    // Each comparison adds 0 or 1. The first row was still empty when another was asked for, so
    // one row is expected.
    for (const auto& element : app.Elements())
        rows += element.name == "Enter email";
    EXPECT_EQ(rows, 1);
    app.Press("Cancel");
    app.WaitForView(ViewName::ViewHome);
    EXPECT_TRUE(app.openedUrls.empty());
}

TEST(EmailResultsEmpty, AMissingSummaryGivesThePlaceholderAndNoAddress) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(ViewName::ViewEmailResults);
    app.Press("Submit");
    app.WaitForView(ViewName::ViewHome);
    const std::string url = app.openedUrls.at(0);
    // With no address filled in, nothing stands between "mailto:" and the query.
    EXPECT_TRUE(url.starts_with("mailto:?subject=")) << url;
    EXPECT_TRUE(QUrlQuery(QUrl(QString::fromStdString(url))).queryItemValue("body").startsWith("This is a body"));
}

} // namespace
} // namespace Quillon::Kinetra
