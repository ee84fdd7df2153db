/*
 * Plays the Catch game in a simulated app, with a scripted player or items launched by the test,
 * and checks what is stored, played and spoken. Tests step the app until a condition holds, then
 * read the stored user, the live items or the totals kept by their event handlers. The fixture
 * waits for the Running state before its tests launch items or press keys. The final test steps
 * the throw schedule alone, without a game.
 */
#include "support/scripted_catcher.h"
#include "support/standin_speech.h"

#include "engine/core/clock.h"

#include <ranges>

namespace Quillon::Kinetra {
namespace {

using ItemType = CatchItem::ItemType;
using Way = ScriptedCatcher::Way;

// The parameter pairs a way of playing with a frame rate. The way also picks the device: only
// Motion gets an accelerometer, and only ScreenReader gets that hand.
class CatchByEveryMeans : public testing::TestWithParam<std::tuple<Way, int>> {};

TEST_P(CatchByEveryMeans, AGoodPlayerWinsEveryModeAndAnIdleOneLoses) {
    const auto [way, rate] = GetParam();
    App app({.users = {Sample::NewPlayer()}}, {.hand = way == Way::ScreenReader ? Hand::ScreenReader : Hand::Pointer,
                                               .accelerometer = way == Way::Motion,
                                               .framesPerSecond = static_cast<float>(rate)});
    const auto atResults = [&] { return app.CurrentView() == ViewName::ViewGameOver; };
    // The first level again at the end, which must not lock the challenge.
    int jumps = 0;
    // Finishing level 0 stores 1 and level 1 stores 3; level 0 again must leave 3, not fall back
    // to 1. Each pass adds exactly five jumps and five catches, so the totals run 5, 10, 15.
    for (const auto& [difficulty, unlocked] : {std::pair{0, 1}, {1, 3}, {0, 3}}) {
        ScriptedCatcher(app, OpenCatch(app, difficulty), way).PlayUntil(atResults);
        const UserDataPtr stored = app.Stored().users[0];
        EXPECT_EQ(stored->Game1, unlocked);
        EXPECT_EQ(stored->Total_Jumps, jumps += 5);
        EXPECT_EQ(stored->Total_Balls_Caught, jumps);
    }

    Catch& challenge = OpenCatch(app, Constants::CHALLENGE_DIFFICULTY);
    int score = 0, lives = 3;
    challenge.OnScoreUpdate.Add(challenge, [&](int pPoints) { score += pPoints; });
    challenge.OnLifeChanged.Add(challenge, [&](int pLives) { lives = pLives; });
    // The scripted player stops once 800 points are reached, and the throws then take all three
    // lives. The score handler goes on adding until the end, and ScoreAwarded must equal that
    // whole sum.
    ScriptedCatcher(app, challenge, way).PlayUntil([&] { return score >= 800; });
    EXPECT_EQ(lives, 3);
    app.AdvanceUntil([&] { return challenge.CurState() == BaseGame::State::Ended; }, 100);
    EXPECT_EQ(lives, 0);
    EXPECT_EQ(app.Stored().users[0]->ScoreAwarded, score);
}

INSTANTIATE_TEST_SUITE_P(Catch, CatchByEveryMeans,
                         testing::Combine(testing::Values(Way::Keys, Way::Pointer, Way::Motion, Way::ScreenReader),
                                          testing::Values(30, 60)));

// The app must be declared before the game, since members are initialised in that order and the
// game is opened through the app.
class CatchInPlay : public testing::Test {
protected:
    CatchInPlay() {
        app.AdvanceUntil([this] { return game.CurState() == BaseGame::State::Running; });
    }

    App app{{.users = {Sample::NewPlayer()}}};
    Catch& game = OpenCatch(app, 0);
};

// A complete end adds 100 and a lost one adds 1, so a total of 1 means a single lost end, reported
// once. The coin follows the footballs by 1.6 seconds so that it is still flying when they end the
// game.
TEST_F(CatchInPlay, WhatIsStillInTheAirAfterTheEndCountsForNothing) {
    int ends = 0, score = 0;
    game.OnGameEnded.Add(game, [&](bool pComplete, bool) { ends += pComplete ? 100 : 1; });
    game.OnScoreUpdate.Add(game, [&](int pPoints) { score += pPoints; });
    for (int ball = 0; ball < 4; ++ball)
        game.LaunchItem(ItemType::Football, 0);
    app.Advance(1.6f);
    game.LaunchItem(ItemType::Coin, 1);
    app.WaitForView(ViewName::ViewGameOver);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(score, 0);
}

TEST_F(CatchInPlay, ClosingTheAppInPlayKeepsTheCounters) {
    EXPECT_EQ(app.Stored().users[0]->Total_Catch_Played, 1) << "saved as play starts";
    app.Key(KeyCode::Space);
    app.Advance(1.5f);
    app.Quit();
    EXPECT_EQ(app.Stored().users[0]->Total_Jumps, 1);
}

TEST_F(CatchInPlay, ABalloonInMidHopLeavesTheCatcherOnALane) {
    game.LaunchItem(ItemType::Balloon, 1);
    const Handle balloon = game.Items().back();
    // The key comes late in the balloon's flight so that the hit falls during the hop. Once idle,
    // the catcher must stand exactly at x 15, not wherever the hit met it.
    app.AdvanceUntil([&] { return balloon->SecondsInFlight() > 2.6f; });
    app.Key(KeyCode::RightArrow);
    app.AdvanceUntil([&] { return game.Player().State() == CatchPlayer::PlayerState::Knocked; }, 0.5f);
    app.AdvanceUntil([&] { return game.Player().State() == CatchPlayer::PlayerState::Idle; });
    EXPECT_EQ(game.Player().Object().Position(), Vec3(15, 0, 20));
}

TEST_F(CatchInPlay, AnOuterThrowWindsUpInwardOnlyWhileTheScreenIsUpright) {
    const auto windUp = [&] {
        game.LaunchItem(ItemType::Coin, 0);
        const Handle coin = game.Items().back();
        const float start = coin->Object().Position().x;
        app.Advance(1);
        return coin->Object().Position().x - start;
    };
    EXPECT_EQ(windUp(), 0);
    app.Turn();
    EXPECT_GT(windUp(), 0.1f);
}

TEST_F(CatchInPlay, APauseHoldsTheWindUpAndQuittingEndsEverything) {
    game.LaunchItem(ItemType::Football, 1);
    app.Key(KeyCode::Escape);
    app.WaitForPopup(PopupName::PopupPause);
    const Vec3 place = game.Items().front()->Object().Position();
    app.Advance(10);
    EXPECT_EQ(game.Items().size(), 1);
    EXPECT_EQ(game.Items().front()->Object().Position(), place);

    app.Open(ViewName::ViewGameLobbies, GameID::Catch);
    // Clearing the list leaves only sounds played after quitting to be checked.
    app.played.clear();
    app.Advance(10);
    EXPECT_THAT(app.played, testing::Not(testing::Contains(testing::StartsWith("Ca"))));
    EXPECT_EQ(app.CurrentView(), ViewName::ViewGameLobbies);
}

TEST(CatchWithTheScreenReader, BothCalloutsOfOneThrowAreHeardAndNoOtherProgramIsCutOff) {
    StandinSpeech speech;
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .desktopServices = true});
    Catch& game = OpenCatch(app, 0);
    app.AdvanceUntil([&] { return game.CurState() == BaseGame::State::Running; });
    app.Advance(2);
    const auto before = static_cast<std::ptrdiff_t>(speech.heard.size());
    const double thrown = Time::SinceStart();
    game.LaunchItem(ItemType::Balloon, 0);
    game.LaunchItem(ItemType::Coin, 1);
    app.AdvanceUntil([&] { return std::ranges::count(speech.heard, "SAY Coin Tossed") > 0; }, 5);
    // Both as cues, the second as soon as the first has been said.
    for (const auto& phrase : speech.phrases | std::views::drop(speech.phrases.size() - 2)) {
        EXPECT_EQ(phrase.priority, "IMPORTANT") << phrase.text;
        EXPECT_LT(phrase.time - thrown, 0.3) << phrase.text;
    }
    const std::vector<std::string> throwing(speech.heard.begin() + before, speech.heard.end());
    EXPECT_THAT(throwing, testing::IsSupersetOf({"SAY Water Balloon Tossed", "SAY Coin Tossed"}));
    // This compares places in the list. An absent phrase would give the end, so the order has
    // meaning only with the check above that both are there.
    EXPECT_LT(std::ranges::find(throwing, "SAY Water Balloon Tossed"), std::ranges::find(throwing, "SAY Coin Tossed"));
    EXPECT_THAT(throwing, testing::Not(testing::Contains(testing::StartsWith("CANCEL"))));
    EXPECT_THAT(speech.heard, testing::Not(testing::Contains(testing::StartsWith("CANCEL ALL"))));
}

TEST(ThrowSchedule, SpeedsUpChangesLaneAndKeepsFootballsApart) {
    Driver driver;
    ThrowSchedule schedule(Constants::CHALLENGE_DIFFICULTY, false);
    std::map<ItemType, int> counts;
    // The first football passes the spacing check because it counts from -2 seconds.
    float lastThrow = 0, lastFootball = -2, lastGap = 0;
    int lastLane = -1;
    for (float time = 0; time < 200; time += 0.02f) {
        for (const auto& [type, lane] : schedule.Advance(0.02f)) {
            ++counts[type];
            if (type == ItemType::Coin)
                continue;
            EXPECT_NE(std::exchange(lastLane, lane), lane);
            // The exchange stores the new time and returns the old, so throws at 10.00 and 10.56
            // give a gap of 0.56. Coins, skipped above, affect neither gap nor lane.
            lastGap = time - std::exchange(lastThrow, time);
            if (type == ItemType::Football) {
                EXPECT_GT(time - std::exchange(lastFootball, time), 1.49f);
            }
        }
    }
    EXPECT_NEAR(lastGap, 0.57, 0.08);
    EXPECT_EQ(counts.size(), 3);
}

} // namespace
} // namespace Quillon::Kinetra
