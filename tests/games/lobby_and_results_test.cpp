/*
 * Drives the app as a player would, to check the way from the lobby into a game and what the
 * results screen shows and saves. The app tests seed a sample user, pick it with Become, open a
 * view, press controls by their labels and let time pass. The outcome is read from the current
 * view, the recorded sounds and speech, and the stored user. The skill test at the end works on a
 * bare UserData instead.
 */
#include "engine/scene/placement.h"
#include "engine/ui/film.h"
#include "games/frame/base_game.h"
#include "games/frame/game_tokens.h"
#include "games/results/skill_progression.h"
#include "support/app.h"

namespace Quillon::Kinetra {
namespace {

using testing::Contains;

TEST(Lobby, ANewPlayerGoesThroughTheTutorialAndCannotSkipAhead) {
    for (const Hand hand : {Hand::Pointer, Hand::Keyboard}) {
        App app({.users = {Sample::NewPlayer()}}, {.hand = hand});
        app.Become(0).Open(ViewName::ViewGameLobbies, GameID::Tag);
        app.Press("Level 2, locked");
        // Two seconds give a wrongly accepted press time to change the view. The check is fatal
        // because the presses after it need the lobby.
        app.Advance(2);
        ASSERT_EQ(app.CurrentView(), ViewName::ViewGameLobbies);
        app.Press("Level 1");
        app.WaitForView(ViewName::ViewTutorial);
        app.Press("Play");
        app.WaitForView(ViewName::ViewGameTag);
        EXPECT_EQ(Scene::FindComponent<BaseGame>()->Difficulty(), 0);
    }
}

TEST(Lobby, TheTutorialsFilmPlaysOnWhileTheScreenTurns) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(ViewName::ViewTutorial, GameID::RedLightGreenLight);
    const QObject& film = Scene::FindComponent<Film>()->Object().Place().Native();
    std::set<QString> frames;
    for (int turn = 0; turn < 4; ++turn) {
        app.Turn();
        for (int step = 0; step < 10; ++step) {
            // Forty samples 0.1 s apart, about two film frames each, should nearly all differ. A
            // film that began again at each turn would repeat the same ten or so frames four
            // times, far below the 30 asked for.
            app.Advance(0.1f);
            frames.insert(film.property("frame").toString());
        }
    }
    EXPECT_GT(frames.size(), 30u) << "a new frame comes about every 0.05 s";
    EXPECT_FALSE(frames.contains(QString()));
    EXPECT_TRUE(app.Find("Play"));
}

TEST(Lobby, EachUnlockIsCelebratedOnce) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0);
    // Returns whether the visit celebrated, by sound or by banner. Sounds are cleared before the
    // lobby opens, so those of an earlier visit cannot count.
    const auto visit = [&](int pUnlocked) {
        app.Player().SetGameLevel(GameID::Tag, pUnlocked);
        app.played.clear();
        app.Open(ViewName::ViewGameLobbies, GameID::Tag);
        app.Advance(2);
        EXPECT_EQ(app.Stored().users[0]->Game3Shown, pUnlocked);
        return std::ranges::count(app.played, "LootBoxOpening") > 0 || app.Shows("CHALLENGE MODE UNLOCKED!");
    };
    for (const int unlocked : {1, 3}) {
        EXPECT_TRUE(visit(unlocked));
        EXPECT_FALSE(visit(unlocked));
    }

    app.Press("Beginner");
    app.WaitFor("Level 3");
    app.Press("Back");
    app.Press("Challenge");
    app.WaitForView(ViewName::ViewGameTag);
    EXPECT_TRUE(Scene::FindComponent<BaseGame>()->IsChallenge());
}

TEST(Lobby, WithAScreenReaderTheTutorialLeadsToTheChallenge) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader});
    // Its game has one lane, and nothing tells of the keys that change lanes.
    for (const GameID game : {GameID::Catch, GameID::Tag}) {
        Mediator::RequestPopup(PopupName::PopupTutorialAccessibility, {}, game);
        app.WaitForPopup(PopupName::PopupTutorialAccessibility);
        EXPECT_FALSE(app.Shows("lanes"));
        app.Press("Close");
        app.Become(0).Open(ViewName::ViewTutorial, game);
        EXPECT_FALSE(app.Shows("arrows"));
        EXPECT_TRUE(app.Shows("listen"));
    }
    EXPECT_THAT(app.spoken, Contains(Constants::CALLOUT_TAG_HOWTO));
    // Relies on the loop ending with Tag, whose tutorial is still open here.
    app.Press("Play");
    app.WaitForView(ViewName::ViewGameTag);
    EXPECT_TRUE(Scene::FindComponent<BaseGame>()->IsChallenge());
}

TEST(Results, DecideTheOutcomeAndSaveARecordAtOnce) {
    struct Case {
        ViewGameOverData data;
        int score;
        bool won;
    };
    constexpr int MARK = 50;
    // A challenge must beat the record: 50 against 50 loses, 51 wins. In Tag practice the last
    // flag decides whatever the score, so 90 loses and 0 wins. Catch goes by the target: 49 loses
    // and 50 wins. The winning challenge stands last because it raises the record that the other
    // rows are checked against.
    const Case cases[] = {{{GameID::Tag, true, false}, MARK, false},   {{GameID::Tag, false, false}, 90, false},
                          {{GameID::Tag, false, true}, 0, true},       {{GameID::Catch, false, true}, MARK - 1, false},
                          {{GameID::Catch, false, false}, MARK, true}, {{GameID::Tag, true, false}, MARK + 1, true}};
    App app({.users = {Sample::NewPlayer()}});
    UserProxy& player = app.Become(0).Player();
    player.SetGameHighScore(GameID::Tag, MARK);
    player.SetScoreTarget(MARK);
    for (const auto& [data, score, won] : cases) {
        player.SetScoreAwarded(score);
        app.played.clear();
        app.Open(ViewName::ViewGameOver, data);
        EXPECT_EQ(std::ranges::count(app.played, "GameLose") == 0, won) << score;
        // The condition groups as (won and challenge), so a practice win with 0 points must leave
        // the record at 50; only the last row moves it, to 51.
        EXPECT_EQ(app.Stored().users[0]->HighScoreGame3, won && data.isChallengeMode ? score : MARK);
    }
}

TEST(Results, ANewHighScorePunchesTheLogoAndThenTheMiddleBarAlone) {
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Player().SetScoreAwarded(80);
    Mediator::RequestLoadView(ViewName::ViewGameOver, ViewGameOverData{GameID::Tag, true, false});
    app.AdvanceUntil([] { return Scene::Root().FindDeepChild("initialPanel"); });
    const auto punched = [](const char* pName) {
        return std::abs(Scene::Root().FindDeepChild(pName)->LocalScale().y - 1) > 1e-3f;
    };
    // A punched part may pass through its normal scale, so one sample off by more than 0.001 is
    // enough to enter it. The panel is sampled too and must stay out of both sets.
    std::set<std::string> early, late;
    for (float at = 0; at < 3.8f; at += 0.05f) {
        app.Advance(0.05f);
        for (const char* part : {"initialPanel", "logo", "midBar"})
            if (punched(part))
                (at < 2 ? early : late).insert(part);
    }
    EXPECT_EQ(early, (std::set<std::string>{"logo", "midBar"}));
    EXPECT_EQ(late, std::set<std::string>{"midBar"}) << "the logo's 2 s are over, the bar's 4 s are not";
}

TEST(Results, RaiseTheSkillsAndReachOkThoughTheScreenKeepsTurning) {
    const UserDataPtr user = Sample::NewPlayer();
    user->ScoreAwarded = 40;
    user->SpeedProgress = 98;
    App app({.users = {user}});
    const size_t dances = app.Become(0).Player().UnlockedCelebrationsList().size();
    app.Open(ViewName::ViewGameOver, ViewGameOverData{GameID::Tag, false, true});
    for (int turn = 0; turn < 80 && !app.Find("Okay"); ++turn) {
        if (app.Shows("NEW COSTUME!")) // the points fill the bar
            app.Press("Close");
        app.Turn();
        app.Advance(0.4f);
    }
    const UserData stored = *app.Stored().users[0];
    // Speed gains 4 points: 98 + 4 = 102, of which the level takes 100 and 2 remain.
    EXPECT_EQ(std::tie(stored.SpeedLevel, stored.SpeedProgress, stored.BalanceProgress, stored.StrengthProgress),
              std::tuple(1, 2, 2, 1));
    EXPECT_EQ(stored.UnlockedCelebrationsList->size(), dances + 1);
    EXPECT_EQ(app.Player().TotalPlayPointsAllTime(), 40);
    app.Press("Okay");
    app.WaitForView(ViewName::ViewGameLobbies);
}

TEST(Results, AnEmptyMeterFinishesOnce) {
    const UserDataPtr user = Sample::NewPlayer();
    // The skill stored as strength is shown and spoken as endurance. Its meter starts far past
    // full, yet only a single rise to level 1 may be announced.
    user->StrengthProgress = 300;
    App app({.users = {user}}, {.hand = Hand::ScreenReader});
    app.Become(0).Open(ViewName::ViewGameOver, ViewGameOverData{});
    app.WaitFor("ENDURANCE LEVELED UP!");
    app.Advance(1);
    EXPECT_FALSE(app.Shows("BALANCE"));
    app.WaitFor("Okay");
    EXPECT_EQ(std::ranges::count(app.spoken, "Endurance leveled up to level 1"), 1);
    app.Press("Okay");
    app.WaitForView(ViewName::ViewHome);
}

TEST(Results, AGroupPlayerEarnsNoPoints) {
    App app({.users = {Sample::NewPlayer()}});
    UserProxy& player = app.Become(0).Player();
    player.GetUser()->IsTempUser = true;
    player.SetScoreAwarded(500);
    app.Open(ViewName::ViewGameOver, ViewGameOverData{});
    app.WaitFor("Okay", 6);
    EXPECT_TRUE(app.Shows("GREAT JOB!"));
    EXPECT_EQ(player.ScoreTotal(), 0);
}

TEST(Skills, GainOneLevelAtATimeAndCarryLittleOver) {
    // A level costs 100 and at most 75 carry over: 174 leaves 74, while 390 would leave 290 and is
    // cut to 75. One call gives one level, even where the progress would pay for three.
    for (const auto& [progress, level, left] : {std::tuple{99, 0, 99}, {100, 1, 0}, {174, 1, 74}, {390, 1, 75}}) {
        UserData user;
        user.SpeedProgress = progress;
        SKILL_TRACKS[0].TryLevelUp(user);
        EXPECT_EQ(std::pair(user.SpeedLevel, user.SpeedProgress), std::pair(level, left));
    }
}

} // namespace
} // namespace Quillon::Kinetra
