/*
 * Plays rounds of the red light game and checks its light, score, opponents and input. WayOf turns
 * a way of playing into driver options, OpenRedLight starts a round, and a ScriptedDancer plays it
 * well or badly. The fixtures built on RedLightInPlay hand each test a running round that begins
 * on green. UntilSwitch then serves as their clock: a call ends when the other colour is first
 * seen, so a test knows its colour by counting calls, and adding or removing one shifts everything
 * after it.
 */
#include "data/data_manager.h"
#include "engine/core/clock.h"
#include "engine/scene/placement.h"
#include "support/scripted_dancer.h"

#include <QColor>
#include <QFont>

namespace Quillon::Kinetra {
namespace {

using Way = ScriptedDancer::Way;
using Colour = Lights::LightColour;
using DancerState = Dancer::DancerState;

// Motion and Pointer share a hand and differ only in the accelerometer, which no other way is
// given. Keyboard and screen reader players therefore have no sensor to dance with.
Driver::Options WayOf(Way pWay, int pRate = 60) {
    return {.hand = pWay == Way::ScreenReader ? Hand::ScreenReader
                    : pWay == Way::Keys       ? Hand::Keyboard
                                              : Hand::Pointer,
            .accelerometer = pWay == Way::Motion,
            .framesPerSecond = static_cast<float>(pRate)};
}

class RedLightByEveryMeans : public testing::TestWithParam<std::tuple<Way, int>> {};

TEST_P(RedLightByEveryMeans, AGoodDancerWinsEveryModeAndABadOneLoses) {
    const auto [way, rate] = GetParam();
    App app({.users = {Sample::NewPlayer()}}, WayOf(way, rate));
    const auto atResults = [&] { return app.CurrentView() == ViewName::ViewGameOver; };

    // The three rounds share one app and depend on their order: the practice win unlocks the
    // challenge, the good challenge sets the record, and the bad one is measured against it. The
    // count of rounds played runs on from 1 to 3.
    RedLightGreenLight& practice = OpenRedLight(app, 0);
    ScriptedDancer(app, practice, way).PlayUntil(atResults);
    UserDataPtr stored = app.Stored().users[0];
    EXPECT_EQ(stored->Game2, Constants::CHALLENGE_DIFFICULTY);
    EXPECT_GT(stored->ScoreAwarded, 2000);
    EXPECT_EQ(stored->Total_RLGL_Played, 1);

    RedLightGreenLight& good = OpenRedLight(app, Constants::CHALLENGE_DIFFICULTY);
    ScriptedDancer(app, good, way).PlayUntil(atResults);
    app.WaitFor("NEW HIGH SCORE!");
    const int highScore = app.Stored().users[0]->HighScoreGame2;
    EXPECT_GT(highScore, 4000);

    RedLightGreenLight& bad = OpenRedLight(app, Constants::CHALLENGE_DIFFICULTY);
    ScriptedDancer(app, bad, way, false).PlayUntil(atResults);
    stored = app.Stored().users[0];
    // Only a press held over a switch can count.
    EXPECT_LT(stored->ScoreAwarded, highScore / 20);
    EXPECT_EQ(stored->HighScoreGame2, highScore);
    EXPECT_EQ(stored->Total_RLGL_Played, 3);
}

INSTANTIATE_TEST_SUITE_P(RedLight, RedLightByEveryMeans,
                         testing::Combine(testing::Values(Way::Keys, Way::Pointer, Way::Motion, Way::ScreenReader),
                                          testing::Values(30, 60)));

/// A round in play, with its light watched from frame to frame.
class RedLightInPlay : public testing::Test {
protected:
    // Waits until the round is running, so that a test's first frame is already play and its waits
    // measure the light and not the lead-in.
    explicit RedLightInPlay(Way pWay = Way::Motion, int pDifficulty = 0)
        : app({.users = {Sample::NewPlayer()}}, WayOf(pWay)) {
        game = OpenRedLight(app, pDifficulty);
        app.AdvanceUntil([this] { return game->CurState() == BaseGame::State::Running; });
    }

    Colour Light() const { return game->GetLights().CurrentLightColour(); }
    /// Steps until the light has switched, and returns how long that took.
    float UntilSwitch(const Action& pBeforeFrame = [] {}) {
        const Colour from = Light();
        const double start = Time::SinceStart();
        // The callback runs only in frames where the colour is unchanged, and the comma turns its
        // part into false so that the wait goes on. What it gathers thus belongs to the old colour
        // alone. The limit of 10 leaves room above the longest switch interval.
        app.AdvanceUntil([&] { return Light() != from || (pBeforeFrame(), false); }, 10);
        return static_cast<float>(Time::SinceStart() - start);
    }

    App app;
    // Becomes empty when the round's object goes, so a test that plays on into the results must
    // check it before use. It is declared after the app because the app must exist before a game
    // can be opened.
    Handle<RedLightGreenLight> game;
};

class RedLightHeard : public RedLightInPlay {
protected:
    RedLightHeard() : RedLightInPlay(Way::ScreenReader) {}
};

TEST_F(RedLightHeard, TheLightStartsGreenAndSwitchesEveryThreeToSixSecondsWithItsSoundWordAndCamera) {
    EXPECT_EQ(Light(), Colour::Green);
    EXPECT_EQ(app.Player().TotalRLGLPlayedAllTime(), 1);
    EXPECT_THAT(app.spoken, testing::Contains(std::string(Constants::CALLOUT_RLGL_GREEN)));
    EXPECT_EQ(game->Cameras().VirtualCameras().front()->Object().Parent()->Name(), "CamerasLandscape");
    for (int phase = 0; phase < 6; ++phase) {
        const bool green = Light() == Colour::Green;
        app.played.clear();
        std::set<int> cameras;
        const float seconds = UntilSwitch([&] { cameras.insert(game->Cameras().LastCameraIndex()); });
        EXPECT_GE(seconds, Lights::MIN_SWITCH_INTERVAL - 0.05f);
        EXPECT_LE(seconds, Lights::MAX_SWITCH_INTERVAL + 0.05f);
        // The sound at the end of a phase belongs to the colour that begins, hence the horn for
        // red after a green phase. Sounds are cleared for each phase but speech is not, so for
        // speech only the last entry is compared.
        EXPECT_THAT(app.played, testing::Contains(testing::HasSubstr(green ? "Air_Horn_Red_Light" : "Ref_Whistle_Go")));
        EXPECT_EQ(app.spoken.back(), green ? Constants::CALLOUT_RLGL_RED : Constants::CALLOUT_RLGL_GREEN);
        // On green the main camera; a red light cuts away after three seconds, never back to it.
        if (green) {
            EXPECT_EQ(cameras, std::set<int>{0});
        } else if (seconds > 3.2f) {
            // A red of 3.2 s or less is passed over, since it may end before the cut at 3 s has
            // been seen.
            EXPECT_TRUE(std::ranges::any_of(cameras, [](int pIndex) { return pIndex != 0; }));
        }
        EXPECT_EQ(game->Cameras().LastCameraIndex(), 0);
    }
    // The opening green counts as one, and of the six switches three lead back to green: 1 + 3 =
    // 4.
    EXPECT_EQ(app.Player().TotalGreenLightsAllTime(), 4);
}

TEST_F(RedLightInPlay, StillnessOnRedEarnsAGrowingBonusAndMovingSpoilsIt) {
    UntilSwitch();
    ASSERT_EQ(Light(), Colour::Red);
    const int before = game->TotalScore();
    // Still from the first frame of red: 3, 4, 4, 4, 4, 5, ... for each second.
    const int seconds = static_cast<int>(UntilSwitch() * 60 - 1) / 61;
    // Running totals, indexed by the number of full bonus steps, each reckoned as 61 frames. A red
    // of 4.5 s is 270 frames; 269 / 61 gives 4 in whole numbers, and entry 4 is 3 + 4 + 4 + 4 =
    // 15. A step begun but not finished earns nothing.
    constexpr int SERIES[] = {0, 3, 7, 11, 15, 19, 24};
    EXPECT_EQ(game->TotalScore() - before, SERIES[seconds]);

    // A shake on red messes the dancer up once, and the coach says so once a round.
    UntilSwitch();
    // The light is red here: the measured wait ended on green, and the one after it on red again.
    app.played.clear();
    ScriptedDancer bad(app, *game, Way::Motion, false);
    bad.PlayUntil([&] { return game->Player().State() == DancerState::MessingUp; }, 3);
    // Taken at the mistake itself. From here to the end of the red nothing may be added, although
    // the dancer keeps shaking.
    const int score = game->TotalScore();
    app.Advance(0.5f);
    EXPECT_EQ(std::ranges::count_if(app.played,
                                    [](const std::string& pClip) { return pClip.find("Quack") != std::string::npos; }),
              1);
    bad.PlayUntil([&] { return Light() == Colour::Green; }, 7);
    EXPECT_EQ(game->TotalScore(), score);
    EXPECT_EQ(
        std::ranges::count_if(
            app.played, [](const std::string& pClip) { return pClip.find("Coach_You_Moved") != std::string::npos; }),
        1);
    app.AdvanceUntil([&] { return game->Player().State() == DancerState::Moving; }, 2);
}

TEST_F(RedLightInPlay, InTheLastTenSecondsTheTimeGrowsByTenAndBackOnItsOtherBackground) {
    QObject& time = Scene::Root().FindDeepChild("time")->Place().Native();
    QObject& background = Scene::Root().FindDeepChild("timeBG")->Place().Native();
    const auto size = [&] { return time.property("font").value<QFont>().pixelSize(); };
    const int resting = size();
    const QColor calm = background.property("color").value<QColor>();
    app.AdvanceUntil([&] { return game->CurrentRoundTime() <= 11; }, 120);
    EXPECT_EQ(size(), resting);
    app.AdvanceUntil([&] { return game->CurrentRoundTime() <= 10; }, 2);
    std::set<int> sizes;
    // 70 frames last about 1.17 s, enough to take in a full swell and return. The set is sorted,
    // so its two ends are the smallest and the largest size seen.
    for (int frame = 0; frame < 70; ++frame) {
        app.Step();
        sizes.insert(size());
    }
    EXPECT_EQ(*sizes.begin(), resting);
    EXPECT_EQ(*sizes.rbegin(), resting + 10);
    EXPECT_NE(background.property("color").value<QColor>(), calm);
}

TEST_F(RedLightInPlay, APauseHoldsTheRoundAndQuittingEndsEverything) {
    const float left = game->CurrentRoundTime();
    app.Key(KeyCode::Escape);
    app.WaitForPopup(PopupName::PopupPause);
    const Colour light = Light();
    // Ten seconds exceed the longest switch interval, so a light that ran on under the pause would
    // be caught. The 0.1 s allowed on the round's clock covers the play between reading it and the
    // popup. The wait after quitting is as long for the same reason.
    app.Advance(10);
    EXPECT_EQ(Light(), light);
    EXPECT_NEAR(game->CurrentRoundTime(), left, 0.1f);

    app.Open(ViewName::ViewGameLobbies, GameID::RedLightGreenLight);
    app.played.clear();
    app.Advance(10);
    EXPECT_THAT(app.played, testing::Not(testing::Contains(testing::HasSubstr("RedLightGreenLight/"))));
    EXPECT_EQ(app.CurrentView(), ViewName::ViewGameLobbies);
}

TEST_F(RedLightInPlay, TheScoreStopsWhenItIsHandedOverAndThePracticeOpponentsErrOnlyMidRound) {
    std::optional<int> handedOver;
    int changesAfter = 0;
    game->OnGameComplete.Add(*game, [&] { handedOver = game->TotalScore(); });
    game->OnScoreIncrease.Add(*game, [&](const std::string&) { changesAfter += handedOver.has_value(); });
    // Each red light, once its draws are done.
    std::map<int, int> mistakesByTenth;
    ScriptedDancer dancer(app, *game, Way::Motion);
    Colour light = Light();
    // Called again and again until the results are up. The game can be gone before that, so the
    // handle is tested first, and the lines below it may then use the game.
    dancer.PlayUntil([&] {
        if (!game)
            return app.CurrentView() == ViewName::ViewGameOver;
        if (std::exchange(light, Light()) != light && light == Colour::Red)
            for (const auto& opponent : game->Opponents().Opponents())
                mistakesByTenth[static_cast<int>(game->ShareOfRoundLeft() * 10)] +=
                    opponent->State() == DancerState::MessingUp;
        return false;
    });
    EXPECT_EQ(app.Stored().users[0]->ScoreAwarded, *handedOver);
    EXPECT_EQ(changesAfter, 0);
    // The keys are whole tenths of the round still left, so they fall as play goes on: 0.95 left
    // counts under 9, 0.37 under 3. The opening tenth and the last two must be free of mistakes. A
    // tenth without a red light reads as 0, because the map creates it on access.
    EXPECT_EQ(mistakesByTenth[9], 0);
    EXPECT_EQ(mistakesByTenth[0] + mistakesByTenth[1], 0);
    EXPECT_GT(mistakesByTenth[3] + mistakesByTenth[4] + mistakesByTenth[5] + mistakesByTenth[6], 0);
}

TEST_F(RedLightInPlay, ThreeMistakesKnockAnOpponentOutForTheRestOfAPracticeRound) {
    auto& opponent = *Scene::FindComponent<DancingOpponent>();
    app.AdvanceUntil([&] { return Light() == Colour::Red; }, 10);
    // Each mistake gets 1.1 s to pass before the next. With three of them the last begins 2.2 s
    // into the red, still inside the shortest red of 3 s.
    for (int mistake = 0; mistake < DancingOpponent::MAX_MESS_UPS; ++mistake) {
        opponent.SetState(DancerState::MessingUp);
        app.Advance(1.1f);
    }
    EXPECT_EQ(opponent.State(), DancerState::Dead);
    app.Advance(1.2f);
    EXPECT_EQ(opponent.OutIconAlpha(), 1);
    EXPECT_TRUE(opponent.IsOffScreen());
    // Two switches show the opponent both colours, and neither may bring it back. In a challenge
    // the first switch would.
    UntilSwitch();
    UntilSwitch();
    EXPECT_EQ(opponent.State(), DancerState::Dead);
}

class RedLightChallenge : public RedLightInPlay {
protected:
    RedLightChallenge() : RedLightInPlay(Way::ScreenReader, Constants::CHALLENGE_DIFFICULTY) {}
};

TEST_F(RedLightChallenge, AKnockedOutOpponentReturnsAtTheNextSwitchInANewTeam) {
    auto& opponent = *Scene::FindComponent<DancingOpponent>();
    opponent.SetState(DancerState::Dead);
    app.Advance(1.2f);
    EXPECT_FALSE(opponent.Object().ActiveSelf());
    UntilSwitch();
    EXPECT_EQ(opponent.State(), DancerState::Spawning);
    EXPECT_TRUE(opponent.Object().ActiveSelf());
    // Its return waits out a pause. Escape wakes the screen reader on the pause button.
    app.Key(KeyCode::Escape);
    app.Press("Pause");
    app.WaitForPopup(PopupName::PopupPause);
    // Far longer than the 1.6 s that suffice for the return once play goes on, so only the pause
    // can be holding it back.
    app.Advance(5);
    EXPECT_FALSE(opponent.IsAlive);
    app.Press("Close and Keep Playing");
    app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE; });
    app.Advance(1.6f);
    EXPECT_TRUE(opponent.IsAlive);
    EXPECT_FALSE(opponent.IsOffScreen());
    EXPECT_EQ(opponent.OutIconAlpha(), 0);

    auto& director = *Scene::FindComponent<OpponentBehaviour>();
    const TeamList& teams = DataManager::Instance().GetCachedTeams();
    // The teams the two opponents wear now. Each new draw must differ from both, its own old team
    // included, and then replaces that old team here so the next draw is judged correctly.
    std::array<TeamDataPtr, 2> worn{director.GenerateRandomAppearance(0).Team,
                                    director.GenerateRandomAppearance(1).Team};
    for (int draw = 0; draw < 200; ++draw) {
        const int index = draw % 2;
        const AvatarAppearance look = director.GenerateRandomAppearance(index);
        EXPECT_TRUE(std::ranges::find(worn, look.Team) == worn.end());
        EXPECT_NE(look.Team, teams.back());
        EXPECT_NE(look.SkinTone, Defines::SkinColors.back());
        worn[index] = look.Team;
    }
}

TEST_F(RedLightChallenge, WithTheScreenReaderATapOnGreenScoresAndStillnessOnRedNothing) {
    const int atStart = game->TotalScore();
    app.Advance(0.2f);
    app.Tap({0.5f, 0.5f});
    app.Advance(0.1f);
    EXPECT_GE(game->TotalScore() - atStart, 20);
    EXPECT_LE(game->TotalScore() - atStart, 80);
    // Ends as red begins, so the second wait spans the whole red. Stillness earns the motion
    // player a bonus there, but nothing with the screen reader on.
    UntilSwitch();
    const int atRed = game->TotalScore();
    UntilSwitch();
    EXPECT_EQ(game->TotalScore(), atRed);
}

class RedLightByMouse : public RedLightInPlay {
protected:
    RedLightByMouse() : RedLightInPlay(Way::Pointer) {}
};

TEST_F(RedLightByMouse, OneClickOfTheDanceButtonIsOneDance) {
    const QRectF button = app.Find("Dance")->rect;
    const Vec2 centre{static_cast<float>(button.center().x() / Screen::Width()),
                      static_cast<float>(button.center().y() / Screen::Height())};
    // Two signs must agree on a single dance: one Thumbs_Up clip, and no more than 80 points, the
    // most that one tap may earn in the screen reader test.
    const auto dancesOnce = [&](const Action& pClick) {
        const int before = game->TotalScore();
        app.played.clear();
        pClick();
        app.Advance(0.3f);
        return std::ranges::count(app.played, "Thumbs_Up") == 1 && game->TotalScore() - before <= 80;
    };
    app.Advance(0.2f);
    // A drag that starts and ends at one point is a press held still. Short or long, it must score
    // once, not once for the press and again for the release. The three tries together take about
    // 1.45 s, so they fit in the opening green of at least 3 s.
    for (const float held : {0.05f, 0.3f})
        EXPECT_TRUE(dancesOnce([&] { app.Drag(centre, centre, held); })) << held;
    app.SetHand(Hand::Keyboard);
    EXPECT_TRUE(dancesOnce([&] { app.Press("Dance"); }));
}

TEST(RedLightJourney, FromTheHomeListThroughTheTutorialToTheResultsAndOnToTheChallenge) {
    // A desktop with a mouse and no sensor.
    App app({.users = {Sample::NewPlayer()}}, WayOf(Way::Pointer));
    app.Become(0).Open(ViewName::ViewHome);
    app.Press("Red Light Green Light Game");
    app.WaitForView(ViewName::ViewGameLobbies);
    app.Press("Try It");
    app.WaitForView(ViewName::ViewTutorial);
    app.Press("Play");
    app.WaitForView(ViewName::ViewGameRedLightGreenLight);
    auto& practice = *Scene::FindComponent<RedLightGreenLight>();
    EXPECT_EQ(practice.Difficulty(), 0);
    ScriptedDancer(app, practice, Way::Pointer).PlayUntil([&] { return app.CurrentView() == ViewName::ViewGameOver; });
    EXPECT_GT(app.Stored().users[0]->ScoreAwarded, 2000);

    app.Open(ViewName::ViewGameLobbies, GameID::RedLightGreenLight);
    // Within reach of this new player because the practice win above has unlocked the challenge.
    app.Press("Challenge");
    app.WaitForView(ViewName::ViewGameRedLightGreenLight);
    EXPECT_TRUE(Scene::FindComponent<RedLightGreenLight>()->IsChallenge());
}

} // namespace
} // namespace Quillon::Kinetra
