/*
 * Plays workouts through a running App and checks what a finished or abandoned one leaves behind:
 * stars and points on screen, stored counters and history, tracked events, sounds and calls to a
 * service. The usual path is to open the view with a token, press Start, advance the clock, and
 * press Stop, which stores the counters and the record; the points follow after Okay, back on the
 * menu. Tests therefore read the store at two moments, after Stop and after the award. Other tests
 * cover the paging of the menu, temporary players in a group, and the timer at different frame
 * rates.
 */
#include "data/teacher_proxy.h"
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "shared/workouts/daily_workout_manager.h"
#include "shared/workouts/workout_tokens.h"
#include "support/home.h"
#include "support/standin_service.h"
#include "support/tracked_events.h"
#include "workouts/coach_animation.h"
#include "workouts/player/overlay_animation_handler.h"
#include "workouts/player/workout_handler.h"

namespace Quillon::Kinetra {
namespace {

using Defines::Workouts;
using testing::ElementsAre;
using testing::HasSubstr;

// MAX marks the end of the enum and is not a workout itself, so the loop stops before it.
std::vector<std::string> AllWorkoutNames() {
    std::vector<std::string> names;
    for (int workout = 0; workout < static_cast<int>(Workouts::MAX); ++workout)
        names.push_back(Defines::GetWorkoutName(static_cast<Workouts>(workout)));
    return names;
}

/// A player with every costume, so that no loot box gets in the way of the bar.
class Player : public testing::Test {
protected:
    // Store is static, as it is called while the app is still being built. The unlocked costumes
    // have to be saved, since the tests compare against the stored player.
    explicit Player(Driver::Options pOptions = {}) : app(Store(), std::move(pOptions)) {
        app.Become(0).Player().AddAllUnlockables();
        app.Player().Save();
    }

    static Sample::Store Store() { return {.users = {Sample::NewPlayer()}, .parent = Sample::Parent()}; }

    // A fresh token for each visit carries the workout and whether it counts as the workout of the
    // day.
    void OpenWorkout(Workouts pWorkout, bool pBonus = false) {
        const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
        token->workout = pWorkout;
        token->isBonusWorkout = pBonus;
        app.Open(token);
        app.WaitForView(ViewName::ViewWorkout);
    }
    /// Starts, and stops when that much time has passed since Start.
    void Run(float pSeconds) {
        app.Press("Start");
        // One frame is held back so that the wait and the press on Stop together come to pSeconds.
        // Without it, times close to a limit, such as 60.05 seconds, would land a frame late.
        app.Advance(pSeconds - Time::Delta());
        app.Press("Stop");
    }
    // A copy of what is stored, not of what the running game holds, so a before and an after can
    // be compared.
    UserData StoredPlayer() const { return *app.Stored().users.at(0); }

    App app;
    TrackedEvents events;
};

// The points column is what is paid in the end, and the last column is the label shown after Stop.
// They differ only at six stars, where 500 more is paid: 5000 against 4500, and 8600 against 8100
// with the bonus.
TEST_F(Player, StarsPointsCountersAndTheRecordFollowTheTimeOfStop) {
    struct Case {
        float seconds;
        bool bonus;
        int points, stars;
        const char* regular;
    };
    for (const Case& given : {Case{21, false, 1000, 1, "1000 Points"},
                              {45, false, 3000, 3, "3000 Points"},
                              {61, false, 4000, 5, "4000 Points"},
                              {61, true, 7000, 5, "7000 Points"},
                              {125, false, 5000, 6, "4500 Points"},
                              {125, true, 8600, 6, "8100 Points"}}) {
        SCOPED_TRACE(testing::Message() << given.seconds << (given.bonus ? " bonus" : ""));
        // Taken anew for each case, because counters, history and points keep growing from one
        // case to the next.
        const UserData before = StoredPlayer();
        OpenWorkout(Workouts::Lunges, given.bonus);
        Run(given.seconds);
        EXPECT_TRUE(app.Shows(given.regular));
        // Only Okay leads away now.
        EXPECT_FALSE(app.Find("Back to workouts menu"));
        EXPECT_EQ(app.Shows("VICTORY LAP"), given.stars == 6);

        // The counters are stored before the record goes out.
        const UserData after = StoredPlayer();
        EXPECT_EQ(after.Total_Workouts_Completed, before.Total_Workouts_Completed + 1);
        // The flag adds as a number, 1 for a bonus workout and 0 otherwise.
        EXPECT_EQ(after.Total_Daily_Workouts_Completed, before.Total_Daily_Workouts_Completed + given.bonus);
        EXPECT_EQ(after.Total_6Star_Workouts_Completed, before.Total_6Star_Workouts_Completed + (given.stars == 6));
        EXPECT_EQ(after.ComlpetedDailyWorkout, given.bonus);
        // History grows by one until it holds MAX_HISTORY entries and then keeps that size. The
        // newest entry is at the front.
        ASSERT_EQ(after.ActivityData.size(), std::min<size_t>(before.ActivityData.size() + 1, MAX_HISTORY));
        EXPECT_EQ(after.ActivityData.front().timeInSeconds, std::lrint(given.seconds));
        EXPECT_EQ(after.ActivityData.front().workout, Workouts::Lunges);
        EXPECT_EQ(events.Named("WorkoutCompleted").back().at("dailyBonus"), given.bonus ? "True" : "False");

        app.Press("Okay");
        app.WaitForView(ViewName::ViewWorkoutsMenu);
        // An achievement notice holds the award back until it is closed.
        app.AdvanceUntil([&] {
            if (app.Shows("New Achievement!"))
                app.Touch("Okay");
            return StoredPlayer().Total_PlayPoints_Earned == before.Total_PlayPoints_Earned + given.points;
        });
        // Two more seconds show that nothing further is paid once the right total is reached.
        app.Advance(2);
        EXPECT_EQ(StoredPlayer().Total_PlayPoints_Earned, before.Total_PlayPoints_Earned + given.points);
        // The flag is cleared and saved for the next case. After the 61 second bonus it would
        // still be set, and the regular 125 second case expects it to be false.
        app.Player().SetCompletedDailyWorkout(false);
        app.Player().Save();
    }
}

TEST_F(Player, StopComesAfterTheFirstStarAndBackLeavesWithNothing) {
    OpenWorkout(Workouts::Squats);
    app.Press("Start");
    app.Advance(20.4f);
    // Either no Stop button at all or one that cannot be used will do. At 20.4 seconds it is still
    // too early, while the 21 second case above can stop.
    EXPECT_FALSE(app.Find("Stop").has_value() && app.Find("Stop")->usable);
    app.Press("Back");
    app.WaitForView(ViewName::ViewWorkoutsMenu);
    // Leaves time for an award to arrive, so that the zeros below are not just read too soon.
    app.Advance(3);

    const UserData stored = StoredPlayer();
    EXPECT_EQ(stored.Total_Workouts_Completed, 0);
    EXPECT_TRUE(stored.ActivityData.empty());
    EXPECT_EQ(stored.Total_PlayPoints_Earned, 0);
    EXPECT_TRUE(events.Named("WorkoutCompleted").empty());
    // Exactly one end event is expected, and it says that the activity was not played in full.
    EXPECT_THAT(events.Named("ActivityPlanEnd"), ElementsAre(TrackedEvents::Parameters{{"full_activity", "False"}}));
}

TEST_F(Player, TheVictoryLapOverlayGoesWithStop) {
    OpenWorkout(Workouts::JumpingJacks);
    const auto* overlay = Scene::FindComponent<OverlayAnimationHandler>();
    // The two stops fall just after the overlay is due at 60 seconds and in the middle of its
    // three seconds.
    for (const float after : {0.05f, 1.5f}) {
        SCOPED_TRACE(after);
        Run(60 + after);
        EXPECT_FALSE(overlay->Object().ActiveInHierarchy());
        // Longer than the overlay lasts, so one that started late after Stop would still be caught
        // by the time it is checked again or seen in the next round.
        app.Advance(4);
        EXPECT_FALSE(overlay->Object().ActiveInHierarchy());
        app.Press("Okay");
        OpenWorkout(Workouts::JumpingJacks);
        // The view has been opened again, so the overlay is looked up afresh and the old pointer
        // is dropped.
        overlay = Scene::FindComponent<OverlayAnimationHandler>();
    }
    // Left alone, it shows for three seconds.
    app.Press("Start");
    app.Advance(60.5f);
    EXPECT_TRUE(overlay->Object().ActiveInHierarchy());
    // Now 63.5 seconds in, half a second past the end of the overlay.
    app.Advance(3);
    EXPECT_FALSE(overlay->Object().ActiveInHierarchy());
}

TEST_F(Player, TheCoachShowsTheMovementOneFrameASecond) {
    OpenWorkout(Workouts::Lunges);
    app.Press("Start");
    const Image* coach =
        Scene::FindComponent<CoachAnimation>()->Object().FindDeepChild("coachImage")->GetComponent<Image>();
    std::vector<std::string> frames;
    // Five samples, a second apart, for four frames. The comparison ignores order and allows
    // repeats, so it does not matter which frame comes first.
    for (int second = 0; second < 5; ++second) {
        frames.push_back(coach->GetSprite());
        app.Advance(1);
    }
    EXPECT_THAT(frames, testing::IsSupersetOf(
                            {"Workouts/Lunges_1", "Workouts/Lunges_2", "Workouts/Lunges_3", "Workouts/Lunges_4"}));
}

TEST_F(Player, TimeAwayEarnsNoStarsAndTheRecordMatchesTheStars) {
    OpenWorkout(Workouts::ArmLifts);
    app.Press("Start");
    app.Advance(25);
    // The app is put away for an hour, which comes back as one short frame.
    app.Step(3600);
    app.Advance(2);
    // 25 seconds before the break and 2 after it; the hour between is in neither the clock nor the
    // record.
    EXPECT_TRUE(app.Shows("00:27"));
    EXPECT_TRUE(app.Shows("1 star earned"));
    app.Press("Stop");
    EXPECT_TRUE(app.Shows("1000 Points"));
    EXPECT_EQ(StoredPlayer().ActivityData.front().timeInSeconds, 27);
}

TEST(ScreenReaderPlayer, HearsTheStarsAndTheButtonsButNoCoachLines) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader});
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = Workouts::Squats;
    app.Become(0).Open(token);
    app.WaitForView(ViewName::ViewWorkout);
    // Drops the sounds of opening the view, so that only those from Start onwards are judged.
    app.played.clear();
    app.Press("Start");
    app.Advance(31);
    app.Press("Stop");
    EXPECT_THAT(app.spoken, testing::IsSupersetOf(
                                {"Start Button Pressed", "1 star earned", "2 stars earned", "Stop Button Pressed"}));
    // In 31 seconds a player without a screen reader would have heard lines at 10 and 25 seconds.
    EXPECT_FALSE(std::ranges::any_of(app.played, [](const std::string& pClip) {
        return pClip == "Coach_Nice_Moves" || pClip.starts_with("KLV_L");
    }));
    EXPECT_TRUE(app.Find("2000 Points"));
}

/// The names of the workout buttons on the page shown.
std::vector<std::string> WorkoutButtons(const App& pApp) {
    std::vector<std::string> names;
    // Only exact workout names are kept, which leaves out paging buttons and other controls.
    for (const auto& element : pApp.Elements())
        if (element.role == "Button" && std::ranges::count(AllWorkoutNames(), element.name))
            names.push_back(element.name);
    return names;
}

// There are nine workouts. On the side, the second page starts at the fourth, Leg Raises. Upright,
// pages are 1 to 4, 5 to 8 and 9, so the second page starts at the fifth, Lunges. It is the page
// number that is kept, and Leg Raises moves to the first page.
TEST(WorkoutsMenu, PagesHoldThreeOnTheSideAndFourUprightAndKeepTheirPlaceWhenTurned) {
    App app({.users = {Sample::NewPlayer()}});
    // With the workout of the day marked as done, the menu does not single one out.
    app.Become(0).Player().SetCompletedDailyWorkout(true);
    app.Open(ViewName::ViewWorkoutsMenu);
    app.WaitForView(ViewName::ViewWorkoutsMenu);
    EXPECT_THAT(WorkoutButtons(app), ElementsAre("Push Ups", "Jumping Jacks", "Squats"));
    app.Press("Next Page");
    app.Advance(1);
    EXPECT_THAT(WorkoutButtons(app), ElementsAre("Leg Raises", "Lunges", "Run In Place"));
    app.Turn();
    app.Advance(1);
    EXPECT_THAT(WorkoutButtons(app), ElementsAre("Lunges", "Run In Place", "Sit Ups", "Balance On One Leg"));
    app.Press("Next Page");
    app.Advance(1);
    EXPECT_THAT(WorkoutButtons(app), ElementsAre("Arm Lifts"));
    EXPECT_FALSE(app.Find("Next Page"));
}

TEST(GroupPlayer, ATemporaryPlayersWorkoutGoesToTheActiveGroupOrNowhere) {
    App app({.users = {Sample::NewPlayer()}, .teacher = Sample::Teacher(1)});
    // As the group's players are made.
    app.Become(0).Player().SetTempUser(true);
    app.Player().GetUser()->IsTempUser = true;
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = Workouts::SitUps;
    // The round without a group has to come first, as the active group is not cleared again.
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped);
        if (grouped)
            Mediator::GetTeacherProxy()->SetActiveGroup(app.Stored().teacher->Groups.at(0));
        app.Open(token);
        app.WaitForView(ViewName::ViewWorkout);
        app.Press("Start");
        app.Advance(30);
        app.Press("Stop");
        // One entry after the second round also shows that the workout played without a group was
        // not kept and handed over later.
        EXPECT_EQ(app.Stored().teacher->Groups.at(0).CachedActivities.size(), grouped ? 1u : 0u);
        EXPECT_EQ(app.Stored().users.at(0)->Total_Workouts_Completed, 0);
        EXPECT_TRUE(app.Stored().users.at(0)->ActivityData.empty());
    }
}

/// The timer counts the same at any frame rate.
class PlayerAtFrameRate : public Player, public testing::WithParamInterface<float> {
protected:
    PlayerAtFrameRate() : Player({.framesPerSecond = GetParam()}) {}
};

// Small errors per frame would add up here: ten minutes is about 12000 frames at 20 a second and
// 86400 at 144.
TEST_P(PlayerAtFrameRate, TenMinutesAreTenMinutes) {
    OpenWorkout(Workouts::RunInPlace);
    app.Press("Start");
    const double started = Time::SinceStart();
    app.Advance(599.5f);
    // The clock drops the fraction, so 599.5 seconds is still 09:59.
    EXPECT_TRUE(app.Shows("09:59"));
    app.Advance(1);
    EXPECT_TRUE(app.Shows("10:00"));
    const auto* handler = Scene::FindComponent<WorkoutHandler>();
    // Allows a frame and a half of difference, 0.075 seconds at 20 frames a second and about 0.01
    // at 144.
    EXPECT_NEAR(handler->Score().seconds, Time::SinceStart() - started, 1.5 / GetParam());
    app.Press("Stop");
    // The record is rounded to the nearest second, unlike the clock. Stopped just past 600.5
    // seconds, it holds 601 while the screen says 10:00.
    EXPECT_EQ(StoredPlayer().ActivityData.front().timeInSeconds, 601);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, PlayerAtFrameRate, testing::Values(20.f, 144.f));

/// From the home screen to the stand-in service and the points on the bar.
TEST(WorkoutRoad, FromTheMenuToTheServiceAndTheBar) {
    // Declared before the app, which needs its address and token at the start and is destroyed
    // before it.
    StandinService service;
    App app(
        {.users = {Sample::NewPlayer()}, .parent = Sample::Parent()},
        {.zone = "America/Chicago", .settings = {{"service_url", service.Url()}, {"service_token", service.Token()}}});
    TrackedEvents events;
    app.Become(0).Open(ViewName::ViewHome);
    SkipGreeting(app);
    app.Press("Workouts");
    app.WaitForView(ViewName::ViewWorkoutsMenu);
    const Workouts daily = DailyWorkoutManager::GetDailyWorkoutIndex();
    ASSERT_NE(daily, Workouts::PushUpWorkout);
    EXPECT_TRUE(app.Find(Defines::GetWorkoutName(daily) + " daily workout"));

    app.Press(Defines::GetWorkoutName(daily));
    app.WaitForView(ViewName::ViewWorkout);
    app.played.clear();
    app.Press("Start");
    app.Advance(35);
    EXPECT_THAT(app.played, testing::IsSupersetOf({"MUS_In-Game_Lp", "Thumbs_Up"}));
    // A coach's line at 10, 25 and 35 seconds.
    EXPECT_EQ(std::ranges::count_if(
                  app.played,
                  [](const std::string& pClip) { return pClip == "Coach_Nice_Moves" || pClip.starts_with("KLV_L"); }),
              3);
    app.Press("Stop");
    EXPECT_TRUE(app.Shows("DAILY WORKOUT"));
    EXPECT_TRUE(app.Shows("3200 Points"));
    EXPECT_THAT(events.Named("WorkoutCompleted"),
                ElementsAre(TrackedEvents::Parameters{{"workout", EnumName(daily)}, {"dailyBonus", "True"}}));

    app.Press("Okay");
    app.WaitForView(ViewName::ViewWorkoutsMenu);
    // The first costume is near, so a loot box opens on the way.
    app.WaitForPopup(PopupName::PopupLootBox);
    app.Press("Close");
    app.AdvanceUntil([&] { return app.Stored().users.at(0)->Total_PlayPoints_Earned == 3200; });
    // Done today: no workout of the day now, and the finished one is ticked.
    EXPECT_FALSE(app.Shows("daily workout"));
    // A dash and the number of the workout; number 4 would be stored as "-4".
    EXPECT_EQ(app.Stored().users.at(0)->CompletedWorkouts, fmt::format("-{}", static_cast<int>(daily)));

    // The upload goes out while the app runs, so time is advanced until the service has seen it.
    app.AdvanceUntil([&] {
        return std::ranges::any_of(service.Calls(),
                                   [](const StandinService::Call& pCall) { return pCall.path.ends_with("/activity"); });
    });
    // The activity stays cached for the child until it has been sent, so an empty cache marks the
    // end of the exchange.
    app.AdvanceUntil([&] { return app.Stored().parent->ChildData[0].CachedActivities.empty(); });
    // Kept in a local copy, because the iterator found next points into it. The wait above has
    // already seen a matching call.
    const auto calls = service.Calls();
    const auto posted = std::ranges::find_if(
        calls, [](const StandinService::Call& pCall) { return pCall.path.ends_with("/activity"); });
    EXPECT_EQ(posted->path, "user/" + app.Stored().parent->ChildData[0].UserId + "/activity");
    // 35 seconds is 0.583 of a minute. Only the text up to 0.58 is compared, so further digits
    // would pass too.
    EXPECT_THAT(posted->body, HasSubstr(R"("amount":0.58)"));
    const UserData stored = *app.Stored().users.at(0);
    EXPECT_EQ(stored.Total_Workouts_Completed, 1);
    EXPECT_EQ(stored.Total_Daily_Workouts_Completed, 1);
    EXPECT_EQ(stored.ActivityData.size(), 1u);
}

} // namespace
} // namespace Quillon::Kinetra
