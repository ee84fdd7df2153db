/*
 * Checks group workouts from the plan's arithmetic to complete runs on screen. The CompoundPlan
 * tests look at segments, totals and the summary without opening a view; PlanRun sends a plan as
 * the parent's side would, starts it as the child and follows it to the stored records, points and
 * events. GroupRun does the same for a teacher's group, and the ScreenReaderRun tests check what
 * is spoken and when. The arithmetic rests on one rule: a break comes before each segment, the
 * opening break is added on top of the plan's length, and later breaks are taken out of it.
 */
#include "data/data_manager.h"
#include "data/teacher_proxy.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "frame/constants.h"
#include "frame/views/view_manager.h"
#include "shared/workouts/workout_tokens.h"
#include "support/app.h"
#include "support/standin_speech.h"
#include "support/tracked_events.h"
#include "workouts/player/compound_plan.h"
#include "workouts/player/end_of_workout_handler.h"
#include "workouts/player/workout_demonstrator.h"

namespace Quillon::Kinetra {
namespace {

using Defines::Workouts;
using testing::ElementsAre;
using testing::Pair;

// The break before each segment, announced below as 10 seconds.
constexpr int BREAK = Constants::CompoundWorkouts::WORKOUT_INTRO_SECONDS;

/// The seconds of each workout in a list of records.
std::map<Workouts, int> SecondsOf(const std::vector<ChildActivityDataModel>& pRecords) {
    std::map<Workouts, int> seconds;
    for (const ChildActivityDataModel& record : pRecords)
        seconds[record.workout] += record.timeInSeconds;
    return seconds;
}

TEST(CompoundPlan, FillsEveryLengthExactlyAndUsesEachWorkoutBeforeRepeatingOne) {
    App app;
    const std::vector<Workouts> lists[] = {
        {Workouts::Squats},
        {Workouts::Squats, Workouts::Lunges},
        {Workouts::ArmLifts, Workouts::SitUps, Workouts::JumpingJacks, Workouts::PushUpWorkout}};
    for (const int minutes : {5, 10, 15, 30, 60}) {
        for (const auto& list : lists) {
            SCOPED_TRACE(testing::Message() << minutes << " minutes, " << list.size() << " workouts");
            const CompoundPlan plan({list, minutes * 60});
            // The opening break is extra: a plan of 5 minutes takes 300 + 10 = 310 seconds.
            EXPECT_EQ(plan.TotalSeconds(), minutes * 60 + BREAK);

            const auto& segments = plan.Segments();
            // A lone workout has nothing to alternate with, so it runs as one segment for the full
            // length.
            if (list.size() == 1) {
                ASSERT_EQ(segments.size(), 1u);
                EXPECT_EQ(segments[0].length, minutes * 60);
                continue;
            }
            for (size_t i = 0; i < segments.size(); ++i) {
                // With its break, a segment fills 30 or 60 seconds. The first keeps its whole slot
                // as exercise because its break is extra, so the break is subtracted here to
                // compare it with the others.
                const int length = segments[i].length - (i == 0 ? BREAK : 0);
                EXPECT_TRUE(length == 20 || length == 50) << length;
                // In the order of drawing, each round of the bag holds every workout once.
                const size_t round = i / list.size() * list.size();
                for (size_t j = round; j < i; ++j)
                    EXPECT_NE(segments[j].workout, segments[i].workout);
            }
            int total = 0;
            for (const auto& [workout, seconds] : SecondsOf(plan.Session())) {
                EXPECT_TRUE(std::ranges::count(list, workout));
                total += seconds;
            }
            // With five segments in 300 seconds, four breaks come out of the length: 60 + 4 * 50 =
            // 260 = 300 - 4 * 10.
            EXPECT_EQ(total, minutes * 60 - (static_cast<int>(segments.size()) - 1) * BREAK);
            // The session holds one record per workout, however many segments it was played in.
            EXPECT_EQ(plan.Session().size(), SecondsOf(plan.Session()).size());
        }
    }
    // Announced before the plan is built, because an empty list logs this error and then yields no
    // segments.
    app.ExpectError("No Possible Workouts");
    EXPECT_TRUE(CompoundPlan({{}, 300}).Segments().empty());
}

TEST(CompoundPlan, TheSummaryListsTheSegmentsInTheOrderBuilt) {
    App app;
    EXPECT_EQ(CompoundPlan({{Workouts::Squats}, 300}).CreateWorkoutSummary(),
              "Here is a summary of today's Kinetra Group Workout:\n"
              "\n    Workout: Squats\n    Workout Length: 300s\n"
              "\nThanks for Kinetra!");
}

/// A child runs the plan that a parent made.
class PlanRun : public testing::Test {
protected:
    PlanRun() : app({.users = {Sample::NewPlayer()}, .parent = Sample::Parent()}, {.zone = "Europe/Berlin"}) {
        // Unlocks everything so that no lock stands in the way of a plan, and saves it because
        // Start enters as the user again.
        app.Become(0).Player().AddAllUnlockables();
        app.Player().Save();
    }

    // Sends the plan for child 0 through the same notification that updates a plan, then opens it
    // as that child and starts it.
    void Start(const Defines::CompoundWorkout& pPlan) {
        SendNotification(Notifications::DATA_MANAGER_UPDATE_ACTIVITY_PLAN,
                         DataManager::UpdateActivityPlanBody{{0}, pPlan});
        app.Become(0).Open(ViewName::ViewChildActivityPlan);
        app.Press("Start");
        // The run starts as the player enters use, under the overlay.
        app.AdvanceUntil([] { return ViewManager::CurrentViewName() == ViewName::ViewWorkout; });
        // Taken as soon as the view's name changes and before the change has finished, since
        // waiting for the view first would make every measured length too short.
        started = Time::SinceStart();
        app.WaitForView(ViewName::ViewWorkout);
    }
    UserData Stored() const { return *app.Stored().users.at(0); }

    App app;
    TrackedEvents events;
    double started = 0;
};

TEST_F(PlanRun, AnHourLongPlanEndsOnTimeWithOneRecordPerWorkout) {
    const Defines::CompoundWorkout plan{{Workouts::Squats, Workouts::Lunges, Workouts::ArmLifts}, 3600};
    Start(plan);
    EXPECT_THAT(events.Named("ActivityPlanStart"),
                ElementsAre(TrackedEvents::Parameters{{"activity_length", "3600"},
                                                      {"activity_list", "Squats, Lunges, ArmLifts"}}));
    // The overall time holds through the opening break.
    EXPECT_TRUE(app.Shows("60:00"));
    // The opening break and 5.5 seconds have passed, so 3594.5 seconds are left, which reads 59:54
    // with the part second cut off.
    app.AdvanceUntil([&] { return Time::SinceStart() >= started + BREAK + 5.5; });
    EXPECT_TRUE(app.Shows("59:54"));

    // The run takes its length and the opening break, however long the screen's changes took.
    const auto* endPanel = Scene::FindComponent<EndOfWorkoutHandler>();
    // The limit must exceed the 3610 seconds that the run itself takes.
    app.AdvanceUntil([&] { return endPanel->Object().ActiveSelf(); }, 4000);
    EXPECT_NEAR(Time::SinceStart() - started, 3600 + BREAK, 0.5);
    app.WaitFor("GREAT WORKOUT!");

    const UserData stored = Stored();
    ASSERT_EQ(stored.ActivityData.size(), 3u);
    const auto seconds = SecondsOf(stored.ActivityData);
    int total = 0;
    for (const auto& [workout, length] : seconds)
        total += length;
    EXPECT_EQ(seconds.size(), 3u);
    // Each segment but the last played has a break before it that is not recorded.
    EXPECT_EQ(total % BREAK, 0);
    // Slots last 30 to 60 seconds, so an hour has 60 to 120 segments, each with a break. Out of
    // 3610 seconds, that leaves 2410 to 3010 of exercise.
    EXPECT_LE(total, 3600 + BREAK - 3600 / 60 * BREAK);
    EXPECT_GE(total, 3600 + BREAK - 3600 / 30 * BREAK);
    EXPECT_TRUE(stored.ActivityPlanLastCompleted.has_value());
    EXPECT_EQ(app.Stored().parent->ChildData[0].CachedActivities.size(), 3u);
    // Nothing is paid while the end panel is still open; the points come when the child leaves it.
    EXPECT_EQ(stored.Total_PlayPoints_Earned, 0);
}

TEST_F(PlanRun, AFinishedPlanIsPaidOnceWhicheverWayItIsLeft) {
    for (const char* way : {"Okay", "Back"}) {
        SCOPED_TRACE(way);
        // Read anew in each round, since the second run adds to the points of the first.
        const int before = Stored().Total_PlayPoints_Earned;
        Start({{Workouts::BalanceOnOneLeg}, 300});
        app.Advance(300 + BREAK + 1);
        app.WaitFor("GREAT WORKOUT!");
        app.Press(way);
        app.WaitForView(ViewName::ViewChildActivityPlan);
        app.AdvanceUntil([&] { return Stored().Total_PlayPoints_Earned > before; });
        // Extra time after the points first arrive, so that a second payment for the same run
        // would be noticed in the exact comparison below.
        app.Advance(3);
        EXPECT_EQ(Stored().Total_PlayPoints_Earned, before + 6000);
        EXPECT_TRUE(app.Shows("Try Again"));
        EXPECT_EQ(events.Named("ActivityPlanEnd").back().at("full_activity"), "True");
    }
    // One record per run, because the plan has a single workout; its 300 seconds don't include the
    // opening break.
    EXPECT_EQ(Stored().ActivityData.size(), 2u);
    EXPECT_EQ(Stored().ActivityData.back().timeInSeconds, 300);
}

// Stops after 100 of 610 seconds. Leaving early goes to the home view, not back to the plan, and
// both end events must say that the run wasn't full.
TEST_F(PlanRun, BackDuringARunGoesHomeWithNothingRecorded) {
    Start({{Workouts::Squats, Workouts::SitUps}, 600});
    app.Advance(100);
    app.Press("Back");
    app.WaitForView(ViewName::ViewHome);
    EXPECT_TRUE(Stored().ActivityData.empty());
    EXPECT_FALSE(Stored().ActivityPlanLastCompleted.has_value());
    EXPECT_EQ(events.Named("GroupPlayFinishWorkout").back().at("full_workout"), "False");
    EXPECT_EQ(events.Named("ActivityPlanEnd").back().at("full_activity"), "False");
}

TEST_F(PlanRun, TheFigureStepsUpForASegmentOnlyWithTheScreenOnItsSide) {
    Start({{Workouts::Squats}, 300});
    const auto& figure = Scene::FindComponent<WorkoutDemonstrator>()->Object();
    // One second into the segment, past the break, which is when the figure has stepped up.
    app.Advance(BREAK + 1);
    EXPECT_GT(figure.Offset().y, 0);
    // Upright, and on its side again within the same segment.
    for (int turn = 0; turn < 2; ++turn) {
        app.Turn();
        app.Advance(1);
        // Turning upright drops the offset, and turning back doesn't restore it: the step up
        // belongs to a segment that begins with the screen on its side.
        EXPECT_EQ(figure.Offset(), Vec2());
    }
}

TEST(GroupRun, ASessionForAGroupIsRecordedForItAndEndsAtTheTeachersLink) {
    App app({.users = {Sample::NewPlayer()}, .teacher = Sample::Teacher(1)});
    app.Become(0);
    // The group has to be active before the workout opens, so that the session is recorded for it.
    Mediator::GetTeacherProxy()->SetActiveGroup(app.Stored().teacher->Groups.at(0));
    app.Player().SetTempUser(true);
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->isCompoundWorkout = token->useAvatar = true;
    token->compoundWorkout = {{Workouts::Squats, Workouts::JumpingJacks}, 300};
    app.Open(token);
    app.Advance(300 + BREAK + 1);
    app.WaitForPopup(PopupName::PopupPostQuickplayTeacherLink);
    EXPECT_FALSE(app.Shows("Email Results"));
    const auto sessions = app.Stored().teacher->Groups.at(0).CachedSessions;
    // One run makes one session, holding an activity for each of the two workouts.
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].CachedActivities.size(), 2u);
}

TEST(ScreenReaderRun, SpeaksTheBreaksAndTheTimeLeft) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader});
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->isCompoundWorkout = token->useAvatar = true;
    token->compoundWorkout = {{Workouts::Squats}, 60};
    app.Become(0).Open(token);
    app.Advance(BREAK + 60 + 1);
    EXPECT_THAT(app.spoken, testing::IsSupersetOf({"Next workout Squats in 10 seconds.", "5 seconds of break left",
                                                   "Starting workout Squats for 60 seconds", "40 seconds remaining",
                                                   "10 seconds remaining", "Workout complete! Great work!"}));
    // The time left isn't called ten seconds into the minute; the calls expected above begin at
    // 40.
    EXPECT_THAT(app.spoken, testing::Not(testing::Contains("50 seconds remaining")));
}

TEST(ScreenReaderRun, ItsTimedPhrasesAreCuesSaidWhenDueAndEachWorkoutIsToldAsItStarts) {
    // Speech that takes time, beside a screen reader that reads on throughout.
    StandinSpeech speech(0.05);
    App app({.users = {Sample::NewPlayer()}},
            {.hand = Hand::ScreenReader, .screenReaderPauses = false, .desktopServices = true});
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->isCompoundWorkout = token->useAvatar = true;
    token->compoundWorkout = {{Workouts::Squats, Workouts::JumpingJacks}, 120};
    app.Become(0).Open(token);
    app.AdvanceUntil([&] { return app.Shows("GREAT TEAMWORK!"); }, 200);

    // Searches from a given phrase onwards, so a break is paired with its own warning and not with
    // one from an earlier break.
    const auto find = [&](const std::string& pText, size_t pFrom) {
        return std::ranges::find_if(speech.phrases.begin() + static_cast<std::ptrdiff_t>(pFrom), speech.phrases.end(),
                                    [&](const StandinSpeech::Phrase& pPhrase) { return pPhrase.text == pText; });
    };
    int breaks = 0;
    for (size_t index = 0; index < speech.phrases.size(); ++index) {
        const StandinSpeech::Phrase& next = speech.phrases[index];
        // Timed phrases lose their meaning when late, so each must be sent with the higher
        // priority.
        if (next.text.ends_with("seconds remaining") || next.text.ends_with("break left")) {
            EXPECT_EQ(next.priority, "IMPORTANT") << next.text;
        }
        if (!next.text.starts_with("Next workout "))
            continue;
        ++breaks;
        EXPECT_EQ(next.priority, "IMPORTANT");
        // "Next workout " is 13 characters long. In "Next workout Squats in 10 seconds." the part
        // " in 10" starts at 19, so 6 characters are taken: "Squats".
        const std::string name = next.text.substr(13, next.text.find(" in 10") - 13);
        const auto warning = find("5 seconds of break left", index);
        ASSERT_NE(warning, speech.phrases.end());
        // Within the panels' moves, which the break's clock counts.
        EXPECT_NEAR(warning->time - next.time, BREAK - 5, 0.5);
        // The search starts at the warning, which fixes the order: announcement, warning, start.
        const auto start = std::ranges::find_if(warning, speech.phrases.end(), [&](const auto& pPhrase) {
            return pPhrase.text.starts_with("Starting workout " + name + " for");
        });
        ASSERT_NE(start, speech.phrases.end());
        EXPECT_NEAR(start->time - next.time, BREAK, 1);
        // Then what to do, heard whole.
        const Defines::Workouts workout = name == "Squats" ? Workouts::Squats : Workouts::JumpingJacks;
        // Guards the reads of start[1] below, which would otherwise run past the end if nothing
        // was said after the start.
        ASSERT_LT(start + 1, speech.phrases.end());
        EXPECT_EQ(start[1].text, Defines::WorkoutsScreenReaderCallouts.at(workout));
        EXPECT_FALSE(start[1].cut);
        // The time left is told when it is so, or not at all.
        const int length = std::stoi(start->text.substr(start->text.rfind("for ") + 4));
        // Begins after the instructions and ends at the first phrase of another kind. In a segment
        // of 50 seconds, "40 seconds remaining" is due 10 seconds after the start.
        for (auto left = start + 2; left < speech.phrases.end() && left->text.ends_with("seconds remaining"); ++left)
            EXPECT_NEAR(left->time - start->time, length - std::stoi(left->text), 0.5) << left->text;
    }
    // Makes sure the loop found something to check: 120 seconds in slots of at most 60 need at
    // least two segments, each with its break.
    EXPECT_GE(breaks, 2);
}

} // namespace
} // namespace Quillon::Kinetra
