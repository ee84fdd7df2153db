/*
 * Drives the activity plan screens through a running App, pressing buttons by name and reading
 * results back from the stored data. The parent tests walk the three steps of the builder, going
 * forward with Continue and back with Back, and check that a plan is stored only once a child and
 * an activity are chosen. The child tests put a plan in place by notification, then reopen the
 * child's view to see its tiles, its buttons and the points it pays. Fixture constructors do the
 * opening steps, so a test body starts on a known screen or with a saved player.
 */
#include "data/data_manager.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "frame/views/view_manager.h"
#include "shared/workouts/dashboard_tiles.h"
#include "support/app.h"
#include "support/tracked_events.h"
#include "workouts/plans/view_child_activity_plan.h"

namespace Quillon::Kinetra {
namespace {

using Defines::Workouts;
using testing::ElementsAre;

/// A parent builds a plan from the dashboard.
class PlanBuilder : public testing::Test {
protected:
    explicit PlanBuilder(UserList pChildren = {Sample::FullPlayer(0, App::StartTime())}, Driver::Options pOptions = {})
        : app({.users = std::move(pChildren), .parent = Sample::Parent(App::StartTime())}, std::move(pOptions)) {
        app.Become(0).Open(ViewName::ViewParentActivityPlan, app.Profiles().at(0));
        app.WaitFor("1: CREATE ACTIVITY PLAN");
    }

    // False means either not pressed or not on the screen at all, so a false result alone does not
    // prove that the element is shown.
    bool Checked(std::string_view pName) const {
        const auto element = app.Find(pName);
        return element && element->checked;
    }
    // Looks the child up by slot and not by list position: slot 3 may be second in the list. The
    // slot must exist, as the search result is used without a check. The plan is returned by
    // value, so an earlier result stays as it was when later presses change the store.
    Defines::CompoundWorkout StoredPlan(int pSlot) const {
        const UserList users = app.Stored().users;
        return (*std::ranges::find(users, pSlot, &UserData::Index))->ActivityPlan;
    }

    // Built before the event recorder and destroyed after it; both are ready when the constructor
    // body opens the view.
    App app;
    TrackedEvents events;
};

TEST_F(PlanBuilder, ALoneChildIsPressedOnEachVisitToTheFirstStepAndThePlanIsStoredForThem) {
    EXPECT_TRUE(Checked("Player 1"));
    EXPECT_TRUE(app.Find("Player 1")->focused) << "the first slot has the keyboard";
    app.Press("Continue");
    app.WaitFor("2: CHOOSE LENGTH OF PLAN");
    app.Press("Back");
    app.WaitFor("1: CREATE ACTIVITY PLAN");
    EXPECT_FALSE(Checked("Player 1")) << "pressed again, as if tapped";
    app.Press("Continue");
    EXPECT_TRUE(app.Shows("Choose at least one child."));

    // The press on returning had let the child go, so this one chooses them again.
    app.Press("Player 1");
    app.Press("Continue");
    app.Press("Workout Length 30 Minutes");
    app.WaitFor("3: CHOOSE ACTIVITIES");
    // Squats is pressed twice, and the second press takes it out again; two activities are left.
    for (const char* workout : {"Squats", "Push Ups", "Squats", "Jumping Jacks"})
        app.Press(workout);
    EXPECT_TRUE(Checked("Push Ups"));
    EXPECT_FALSE(Checked("Squats"));
    app.Press("Continue");
    app.WaitForPopup(PopupName::PopupActivityPlanCreated);
    // Stored before the popup is answered.
    EXPECT_EQ(StoredPlan(0).compoundWorkoutLengthSeconds, 1800);
    EXPECT_THAT(StoredPlan(0).compoundWorkoutList, ElementsAre(Workouts::PushUpWorkout, Workouts::JumpingJacks));
    EXPECT_FALSE(app.Stored().users.at(0)->ActivityPlanLastCompleted.has_value());

    app.Press("Okay");
    app.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_EQ(events.Named("ParentDashActivityPlan").size(), 1u);
}

class PlanBuilderHeard : public PlanBuilder {
protected:
    PlanBuilderHeard() : PlanBuilder({Sample::FullPlayer(0, App::StartTime())}, {.hand = Hand::ScreenReader}) {}
};

TEST_F(PlanBuilderHeard, TheLoneChildsPressIsSpoken) {
    EXPECT_TRUE(Checked("Player 1"));
    EXPECT_THAT(app.spoken, testing::Contains("Player 1 Button Pressed"));
}

/// Two children, one of whom has a plan already.
class PlanBuilderForTwo : public PlanBuilder {
protected:
    // Slots 0 and 3 go by the names Player 1 and Player 4. The gap keeps slot and list position
    // apart, since Player 4 is second in the list.
    PlanBuilderForTwo()
        : PlanBuilder({Sample::FullPlayer(0, App::StartTime()), Sample::FullPlayer(3, App::StartTime())}) {}
};

TEST_F(PlanBuilderForTwo, EachStepWantsAChoiceAndAPlanForNobodyIsNeverSaved) {
    // Taken before any press, to compare with the store after the refused save.
    const Defines::CompoundWorkout before = StoredPlan(3);
    EXPECT_FALSE(Checked("Player 1"));
    app.Press("Continue");
    EXPECT_TRUE(app.Shows("Choose at least one child."));
    EXPECT_TRUE(app.Shows("1: CREATE ACTIVITY PLAN"));

    app.Press("Player 4");
    app.Press("Continue");
    app.Press("Workout Length 5 Minutes");
    app.WaitFor("3: CHOOSE ACTIVITIES");
    app.Press("Continue");
    EXPECT_TRUE(app.Shows("Choose at least one activity."));

    // The chosen child, beside the button, is let go.
    app.Press("Squats");
    app.Press("Player 4");
    app.Press("Continue");
    // Gives a popup time to appear, so that finding none means something.
    app.Advance(1);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_TRUE(app.Shows("Choose at least one child."));
    EXPECT_EQ(StoredPlan(3).compoundWorkoutList, before.compoundWorkoutList);

    // Back keeps every choice.
    app.Press("Player 4");
    app.Press("Back");
    app.WaitFor("2: CHOOSE LENGTH OF PLAN");
    app.Press("Back");
    app.WaitFor("1: CREATE ACTIVITY PLAN");
    EXPECT_TRUE(Checked("Player 4"));
    app.Press("Back");
    app.WaitForView(ViewName::ViewParentDashboard);
}

/// The child's side of a plan.
class ChildPlan : public testing::Test {
protected:
    // A zone away from UTC, so that the local date and the UTC date can differ when the plan's day
    // is checked.
    ChildPlan() : app({.users = {Sample::FullPlayer(0, App::StartTime())}}, {.zone = "America/Denver"}) {
        app.Become(0).Player().AddAllUnlockables();
        app.Player().Save();
    }
    // Opens the view with points in its token, the way points reach it for paying out. A visit
    // without the token body is the plain one.
    void Return(int pPoints) {
        app.Open(ViewName::ViewChildActivityPlan, ViewChildActivityPlanTokenBody{pPoints});
        app.WaitForView(ViewName::ViewChildActivityPlan);
    }
    int StoredPoints() const { return app.Stored().users.at(0)->Total_PlayPoints_Earned; }

    App app;
};

TEST_F(ChildPlan, TilesComeInWorkoutOrderAndTheDayDecidesTheButtons) {
    // The list is deliberately out of order: Lunges is given first, yet Push Ups must be the first
    // tile.
    SendNotification(Notifications::DATA_MANAGER_UPDATE_ACTIVITY_PLAN,
                     DataManager::UpdateActivityPlanBody{
                         {0}, {{Workouts::Lunges, Workouts::PushUpWorkout, Workouts::ArmLifts}, 600}});
    app.Become(0).Open(ViewName::ViewChildActivityPlan);
    app.WaitForView(ViewName::ViewChildActivityPlan);
    std::vector<Defines::Workouts> tiles;
    for (const auto* tile :
         Scene::FindComponent<ViewManager>()->CurrentView()->Object().GetComponentsInChildren<WorkoutTile>())
        tiles.push_back(tile->Workout());
    EXPECT_THAT(tiles, ElementsAre(Workouts::PushUpWorkout, Workouts::Lunges, Workouts::ArmLifts));
    // Each is read on its own.
    std::vector<std::string> read;
    for (const auto& element : app.Elements())
        if (element.role == "Group")
            read.push_back(element.name);
    EXPECT_THAT(read, ElementsAre("Push Ups", "Lunges", "Arm Lifts"));
    EXPECT_TRUE(app.Find("Start"));
    EXPECT_FALSE(app.Find("Try Again"));

    // Done this afternoon; just after local midnight the plan is there to do again.
    SendNotification(Notifications::DATA_MANAGER_SET_ACTIVITY_PLAN_COMPLETE, app.Player().GetUser());
    app.Open(ViewName::ViewChildActivityPlan);
    app.WaitForView(ViewName::ViewChildActivityPlan);
    EXPECT_TRUE(app.Find("Try Again"));
    EXPECT_TRUE(app.Find("Done"));
    // Five minutes past midnight is less than a full day after an afternoon finish, so a rule of
    // 24 elapsed hours would fail here.
    app.SetNow(QDateTime(App::StartTime().date().addDays(1), QTime(0, 5)));
    app.Open(ViewName::ViewChildActivityPlan);
    app.WaitForView(ViewName::ViewChildActivityPlan);
    EXPECT_TRUE(app.Find("Start"));
}

TEST_F(ChildPlan, PointsArePaidAtOnceEvenWithANoticeWaiting) {
    app.Player().SetHasNotificationAvailable(true);
    app.Player().Save();
    const int before = StoredPoints();
    Return(6000);
    // Waits for any change and leaves the exact amount to the next check, so a wrong payment shows
    // up as a wrong number.
    app.AdvanceUntil([&] { return StoredPoints() != before; }, 5);
    EXPECT_EQ(StoredPoints(), before + 6000);

    // Doubled on a double-points day.
    app.Player().SetMultiplierEndTime(Time::UtcNow().addSecs(3600));
    Return(6000);
    app.AdvanceUntil([&] { return StoredPoints() != before + 6000; }, 5);
    // The second 6000 counts twice: 6000 + 2 * 6000 = 18000 over the start.
    EXPECT_EQ(StoredPoints(), before + 18000);

    // A plain visit pays nothing.
    app.Open(ViewName::ViewChildActivityPlan);
    // Time for a late payment to show itself before the total is compared.
    app.Advance(3);
    EXPECT_EQ(StoredPoints(), before + 18000);
}

} // namespace
} // namespace Quillon::Kinetra
