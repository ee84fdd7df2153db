/*
 * Plays the runner game through a script, to check that its courses are fair and its rules hold.
 * Race sets up one run: it opens the app and the game, finds the player and gives the script
 * control until a condition is met. The FairRunner tests repeat the same demands over several
 * frame rates, reaction times and ways of steering, and count an obstacle hit as a failure. The
 * remaining tests take single rules, the challenge's difficulty, the parsing of course files and
 * weighted draws.
 */
#include "games/runner/course/weighted_probability_list.h"
#include "games/runner/debug_manager_tag.h"
#include "support/scripted_runner.h"

#include <numeric>
#include <set>

namespace Quillon::Kinetra {
namespace {

using State = BaseGame::State;

constexpr int CHALLENGE = Constants::CHALLENGE_DIFFICULTY;
constexpr float CHILDS_REACTION = 0.35f;

/// A new player at the start of a run.
struct Race {
    // Members are built in the order of their declaration, which must stay as it is: the game
    // needs the app, and the player and the script need the game. The references are of use only
    // while this game is open.
    explicit Race(int pDifficulty, Driver::Options pOptions = {}, ScriptedRunner::Style pStyle = {})
        : app({.users = {Sample::NewPlayer()}}, std::move(pOptions)), game(OpenRunner(app, pDifficulty)),
          player(game.Player()), script(app, game, pStyle) {}

    // For practice levels only: the cast to a reference throws std::bad_cast on a challenge
    // course. The reset comes second, so that the run starts again on the new pieces.
    void SetLayout(const std::vector<int>& pPieces) {
        dynamic_cast<RunningCoursePractice&>(game.Course()).SetLayout(pPieces);
        game.Reset();
    }
    // A hit fails the test but lets the run go on. The message tells how far into the piece it
    // happened: a player at z 42.5 in a piece placed at 40 gives 2.5.
    void ForbidHits() {
        player.OnObstacleHit.Add(player, [this](Runner::Lane, ObstacleType pType) {
            ADD_FAILURE() << "hit " << EnumName(pType) << " in " << player.CurrentSegment()->Object().Name() << " at "
                          << player.Position().z - player.CurrentSegment()->Object().Position().z;
        });
    }
    bool IsOver() const { return game.CurState() == State::Ended; }
    void PlayToTheEnd() {
        script.PlayUntil([this] { return IsOver(); }, 400);
    }

    App app;
    Tag& game;
    RunningPlayer& player;
    ScriptedRunner script;
};

struct Conditions {
    float framesPerSecond;
    ScriptedRunner::Style style;

    // GoogleTest calls this to print a parameter, giving for example KeysAt144 or TiltAt60.
    friend void PrintTo(const Conditions& pConditions, std::ostream* pOut) {
        *pOut << (pConditions.style.tilts ? "TiltAt" : "KeysAt") << pConditions.framesPerSecond;
    }
};

class FairRunner : public testing::TestWithParam<Conditions> {
protected:
    static Driver::Options Options(Hand pHand = Hand::Pointer) {
        return {.hand = pHand, .accelerometer = GetParam().style.tilts, .framesPerSecond = GetParam().framesPerSecond};
    }
};

TEST_P(FairRunner, EveryPieceCanBeCleared) {
    Race race(0, Options(), GetParam().style);
    std::vector<int> all(RunningCourse::TOTAL_AVAILABLE_SEGMENTS);
    std::iota(all.begin(), all.end(), 1);
    race.SetLayout(all);
    race.ForbidHits();

    // The course is long enough for the world to be moved back on the way.
    const SceneObject& camera = Scene::FindComponent<ChaseCamera>()->Object();
    // When the world is moved back, camera and player must move in the same frame. A camera left
    // behind for even one frame would push this maximum past 9.
    float farthestCamera = 0;
    race.script.PlayUntil(
        [&] {
            farthestCamera = std::max(farthestCamera, (camera.Position() - race.player.Position()).Length());
            return race.IsOver();
        },
        400);
    // The distance must count on when positions are moved back: it passes the level's length while
    // z stays under the reset distance.
    EXPECT_GT(race.player.DistanceTravelled(), race.game.Course().LevelLength());
    EXPECT_LT(race.player.Position().z, Constants::TAG_RESET_DISTANCE);
    EXPECT_LT(farthestCamera, 9);
}

TEST_P(FairRunner, EveryPracticeLevelCanBeWon) {
    for (int level = 0; level < CHALLENGE; ++level) {
        // A new player for each level, so the stored level can come only from this win: winning
        // level 0 stores 1.
        Race race(level, Options(), GetParam().style);
        race.ForbidHits();
        race.PlayToTheEnd();
        EXPECT_TRUE(race.game.Opponent()->IsBeaten());
        EXPECT_EQ(race.app.Stored().users[0]->Game3, level + 1);
    }
}

TEST_P(FairRunner, TheScreenReadersPiecesCanBeClearedByEar) {
    Race race(CHALLENGE, Options(Hand::ScreenReader), GetParam().style);
    race.ForbidHits();
    auto& course = dynamic_cast<RunningCourseChallenge&>(race.game.Course());
    std::set<std::string> cleared;
    race.player.OnExitInteractiveSegment.Add(race.player, [&] { course.IncreaseDifficulty(); });
    race.script.PlayUntil(
        [&] {
            // A piece counts once the player is within 3 units of its far end. Names go into a
            // set, so a repeat adds nothing and the size is the number of different pieces.
            if (const auto& piece = race.player.CurrentSegment();
                piece->Object().Name().starts_with("SegmentReader") &&
                piece->SocketPosition().z < race.player.Position().z + 3)
                cleared.insert(piece->Object().Name());
            // At the top with piece 06 done, the run is thrown back for another climb, in which it
            // can meet pieces still missing. By the bands tested in
            // AHitTakesTheChallengeBackByBands, 16 or more falls to 15, and 15 to 5.
            if (course.GetDifficulty() == RunningCourseChallenge::MAX_SPAWN_DIFFICULTY &&
                cleared.contains("SegmentReader06"))
                for (int setback = 0; setback < 3; ++setback)
                    course.DecreaseDifficulty();
            return cleared.size() == RunningCourse::TOTAL_AVAILABLE_SCREEN_READER_SEGMENTS;
        },
        900);
    EXPECT_THAT(race.app.spoken, testing::IsSupersetOf({"Jump", "Duck"}));
    EXPECT_EQ(race.app.Player().TotalCoinsAllTime(), 0);
}

INSTANTIATE_TEST_SUITE_P(Players, FairRunner,
                         testing::Values(Conditions{30, {}}, Conditions{144, {}},
                                         Conditions{60, {.reactionSeconds = CHILDS_REACTION}},
                                         Conditions{60, {.reactionSeconds = CHILDS_REACTION / 2, .tilts = true}}));

TEST(RunnerRules, DoingNothingLosesEveryLevelAndTheRunIsSaved) {
    for (int level = 0; level <= CHALLENGE; ++level) {
        Race race(level, {.framesPerSecond = 30});
        race.app.AdvanceUntil([&] { return race.IsOver(); }, 120);
        EXPECT_EQ(race.player.Lives(), 0);

        // Read before the results view is waited for: the run has to be saved when it ends.
        const UserData stored = *race.app.Stored().users[0];
        EXPECT_EQ(stored.Game3, 0);
        EXPECT_EQ(stored.Total_TAG_Played, 1);
        EXPECT_EQ(stored.Total_Distance, static_cast<int>(race.player.DistanceTravelled()));
        // The saved distance has lost its fraction, so the score may be almost 2 off: 100.9 is
        // saved as 100, and twice that falls 1.8 short of twice 100.9.
        EXPECT_NEAR(stored.ScoreAwarded, 2 * stored.Total_Distance + 20 * stored.Total_Coins, 2);
        race.app.WaitForView(ViewName::ViewGameOver);
    }
}

// Drawn for real only on a display, where the game's stage draws straight into the window: scripts/test runs it there.
TEST(RunnerOnDisplay, LeavingTheGameLeavesNothingThatTheNextPicturesDrawFrom) {
    App app({.users = {Sample::NewPlayer()}});
    for (const ViewName view : {ViewName::ViewGameTag, ViewName::ViewHome, ViewName::ViewGameTag, ViewName::ViewHome,
                                ViewName::ViewGameTag, ViewName::ViewHome}) {
        app.Become(0).Open(view, Constants::CHALLENGE_DIFFICULTY);
        for (int frame = 0; frame < 120; ++frame) {
            app.Step();
            app.Draw();
        }
    }
    EXPECT_EQ(app.CurrentView(), ViewName::ViewHome);
}

TEST(RunnerRules, OnlyADevelopmentBuildShowsTheTweakPanel) {
    for (const bool development : {false, true}) {
        Race race(1, {.settings = {{"build_type", development ? "Dev" : "Release"}}});
        EXPECT_EQ(Scene::FindComponent<DebugManagerTag>() != nullptr, development);
    }
}

TEST(RunnerRules, APracticeOpponentWearsItsPresetWithoutATeam) {
    Race race(1);
    EXPECT_EQ(race.game.OpponentAppearance().Outfit, "Knight");
    EXPECT_FALSE(race.game.OpponentAppearance().Team);
    EXPECT_THAT(race.app.logged, testing::Contains(testing::HasSubstr("The team passed to the outfit is null.")));
}

TEST(RunnerRules, TheOpponentIsCaughtEvenIfASlowFrameSkipsIt) {
    Race race(0);
    race.SetLayout({1, 2});
    race.script.PlayUntil([&] { return std::ranges::count(race.app.played, "OpponentReappears") > 0; });
    // Puts the player 5 units beyond the opponent in one go, as a long frame would. The run must
    // still end, so being caught cannot depend on a frame in which the two are close.
    race.player.Object().SetPosition(race.game.Opponent()->Position() + Vec3(0, 0, 5));
    race.app.AdvanceUntil([&] { return race.IsOver(); }, 3);
}

TEST(RunnerRules, ATapCountsOnlyOnceAndOnlyAfterAWarning) {
    Race race(0);
    race.app.AdvanceUntil([&] { return race.game.Opponent()->HasTaunted(); });
    race.app.Tap({0.5f, 0.5f});
    EXPECT_EQ(race.player.GetState(), Runner::State::Running);

    bool warned = false;
    race.game.OnObstacleInbound.Add(race.game,
                                    [&](ObstacleType pType, Runner::Lane) { warned = pType != ObstacleType::None; });
    race.app.AdvanceUntil([&] { return warned; });
    race.app.Tap({0.5f, 0.5f});
    // This tap falls in the jump that the first one began. It must add no second dodge, and the
    // one jump must still clear the obstacle with all three lives left.
    race.app.Tap({0.5f, 0.5f});
    EXPECT_EQ(race.player.GetState(), Runner::State::Jumping);
    EXPECT_EQ(race.app.Player().TotalObstaclesDodgedAllTime(), 1);
    race.app.Advance(1);
    EXPECT_EQ(race.player.Lives(), 3);
    EXPECT_FALSE(TweenFactory::IsTweening("TWEEN_EXCLAMATION_MARK"));
}

TEST(RunnerRules, TiltHoldsALaneAndALevelDeviceLeavesIt) {
    Race race(CHALLENGE, {.accelerometer = true});
    race.app.AdvanceUntil([&] { return race.game.CurState() == State::Running; });
    using enum Runner::Lane;
    // The order matters, because 0.25 does not always mean the same lane: from the centre it is
    // too little to move right, but on the right it is enough to stay. A level device, 0, brings
    // the runner back.
    for (const auto& [tilt, lane] :
         {std::pair{0.25f, Center}, {0.5f, Right}, {0.25f, Right}, {0.f, Center}, {-0.5f, Left}}) {
        // Keeps the gravity vector at length 1: a tilt of 0.5 gives z = -0.866.
        race.app.Tilt({tilt, 0, -std::sqrt(1 - tilt * tilt)});
        race.app.Advance(0.7f);
        EXPECT_EQ(race.player.CurrentLane(), lane) << tilt;
    }
}

TEST(RunnerRules, WithoutASensorThePadsSteerAndTheLaneIsKept) {
    Race race(CHALLENGE, {.width = 1280, .height = 720});
    race.app.AdvanceUntil([&] { return race.game.CurState() == State::Running; });
    race.app.Tap({0.16f, 0.87f});
    race.app.Advance(1);
    EXPECT_FLOAT_EQ(race.player.Position().x, -Segment::LANE_SIZE);
}

TEST(RunnerRules, PausingAtAnyMomentChangesNothing) {
    Race race(0, {.framesPerSecond = 30});
    race.SetLayout({15, 13});
    race.ForbidHits();
    bool ended = false;
    // Set only by a completed run. After a lost one it stays false, the loop runs out at 2000
    // frames, about 67 s, and the last check fails.
    race.game.OnGameEnded.Add(race.game, [&](bool pIsComplete, bool) { ended = pIsComplete; });
    for (int frame = 0; !ended && frame < 2000; ++frame) {
        race.script.Act();
        race.app.Step();
        // A pause every seventh frame, about 0.23 s of play apart, reaches many different moments
        // of a jump or duck.
        if (frame % 7 != 0 || ended)
            continue;
        race.game.Pause();
        const std::pair before{race.player.Position(), race.game.Opponent()->Position()};
        race.app.Advance(0.8f);
        ASSERT_EQ(before, std::pair(race.player.Position(), race.game.Opponent()->Position())) << frame;
        const auto effects = race.game.Object().GetComponentsInChildren<ParticleEffect>();
        // Counted while paused and again after resuming, which must neither start nor stop an
        // effect.
        const auto playing = std::ranges::count_if(effects, &ParticleEffect::IsPlaying);
        race.game.Unpause();
        ASSERT_EQ(std::ranges::count_if(effects, &ParticleEffect::IsPlaying), playing);
    }
    EXPECT_TRUE(ended);
}

TEST(RunnerRules, QuittingInMidJumpKeepsTheCountersAndAwardsNothing) {
    Race race(0);
    race.script.PlayUntil([&] { return race.player.GetState() == Runner::State::Jumping; });
    race.app.Key(KeyCode::Escape);
    race.app.Press("Quit Game");
    race.app.WaitForView(ViewName::ViewGameLobbies);
    race.app.Advance(3);
    // The script stops as soon as the first jump is seen, so the count is exactly 1.
    EXPECT_EQ(race.app.Stored().users[0]->Total_Jumps, 1);
    EXPECT_EQ(race.app.Stored().users[0]->ScoreAwarded, 0);
}

TEST(RunnerRules, ClosingTheAppInPlayKeepsTheCounters) {
    for (const bool jump : {false, true}) {
        Race race(0);
        if (jump) {
            race.script.PlayUntil([&] { return race.player.GetState() == Runner::State::Jumping; });
            race.app.Advance(1);
        } else {
            race.app.AdvanceUntil([&] { return race.game.CurState() == State::Running; });
        }
        race.app.Quit();
        const UserData stored = *race.app.Stored().users[0];
        EXPECT_EQ(std::pair(stored.Total_TAG_Played, stored.Total_Jumps), std::pair(1, jump ? 1 : 0));
    }
}

TEST(RunnerCourse, AHitTakesTheChallengeBackByBands) {
    Race race(CHALLENGE);
    auto& course = dynamic_cast<RunningCourseChallenge&>(race.game.Course());
    // The rows sit on the edges of the bands: 10 and 11 part the first two, 15 and 16 the next.
    for (const auto& [from, to] : {std::pair{10, 1}, {11, 5}, {15, 5}, {16, 15}, {40, 15}}) {
        // Climbs from where the previous row left off, so a row may not start below the result
        // before it: 1 up to 11, then 5 up to 15.
        for (int step = course.GetDifficulty(); step < from; ++step)
            course.IncreaseDifficulty();
        course.DecreaseDifficulty();
        EXPECT_EQ(course.GetDifficulty(), to) << from;
    }
    EXPECT_EQ(course.GetMaxDifficulty(), 25);
}

TEST(RunnerCourse, FaultyContentIsRefused) {
    EXPECT_THAT(ParseLevelFile("4, +9\r\n07\n"), testing::ElementsAre(4, 9, 7));
    for (const char* level : {"", "4,,9", "4,x"})
        EXPECT_THROW(ParseLevelFile(level), std::runtime_error) << level;
    // Faults in turn: a 6 in the header, two rows where the others have three, a middle row
    // shorter than its neighbours, and an unknown sign.
    for (const char* piece : {"A 6\n.\n.\n.", "A 1\n.\n.", "A 1\n..\n.\n..", "A 1\n.\n?\n."})
        EXPECT_THROW(ParseSegmentTemplates(piece), std::runtime_error) << piece;
}

TEST(RunnerCourse, DrawsFollowTheWeights) {
    Driver driver;
    WeightedProbabilityList<int> list;
    EXPECT_THROW(list.GetRandom(), std::logic_error);
    list.Add(2, 0);
    list.Add(1, 75);
    list.Add(0, 25);
    std::array<int, 3> drawn{};
    for (int draw = 0; draw < 2000; ++draw)
        ++drawn.at(list.GetRandom());
    EXPECT_EQ(drawn[2], 0);
    // 75 of 100 over 2000 draws is 1500. The standard deviation is about 19, so a margin of 80 is
    // over four of them and chance alone will rarely exceed it.
    EXPECT_NEAR(drawn[1], 1500, 80);
}

} // namespace
} // namespace Quillon::Kinetra
