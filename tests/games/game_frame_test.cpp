/*
 * Checks the frame around a running game, with Tag as the example: countdown, pause, quitting and
 * the screen reader's part in them. Each test opens a runner in a simulated app, drives it with
 * keys and named buttons, and compares the game's own state with the popup shown and the sounds
 * and phrases recorded. Most of the checks depend on how far play had come when the key or button
 * was pressed.
 */
#include "engine/input/screen_reader.h"
#include "support/scripted_runner.h"

namespace Quillon::Kinetra {
namespace {

using State = BaseGame::State;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

void AwaitPlay(App& pApp, const BaseGame& pGame) {
    pApp.AdvanceUntil([&] { return pGame.CurState() == State::Running; });
}

TEST(GameFrame, TheCountdownWaitsForThePauseAndRepeatsNoStep) {
    App app({.users = {Sample::NewPlayer()}});
    Tag& game = OpenRunner(app, 0);
    std::vector<int> ticks;
    game.OnCountdownTick.Add(game, [&](int pCount) { ticks.push_back(pCount); });
    // The handler is added first so that the opening tick, 3, is recorded. The pause comes after 3
    // and 2, and going on must continue with 1, 0, -1 instead of starting over.
    game.StartCountdown();
    app.Advance(1.6f);
    app.Key(KeyCode::Escape);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);

    app.Press("Pause");
    app.Advance(10);
    EXPECT_THAT(ticks, ElementsAre(3, 2));
    app.Press("Close and Keep Playing");
    AwaitPlay(app, game);
    EXPECT_THAT(ticks, ElementsAre(3, 2, 1, 0, -1));
    EXPECT_THAT(app.played, testing::IsSupersetOf({"Countdown01", "Coach_One", "CountdownGO", "GameLoop"}));
}

TEST(GameFrame, OnePressOfEscapeDoesOneThing) {
    App app({.users = {Sample::NewPlayer()}});
    Tag& game = OpenRunner(app, 0);
    AwaitPlay(app, game);
    // An even number of presses leaves the game unpaused, which the Space check below needs: if
    // the pause button still had the focus, Space would pause again.
    for (const bool paused : {true, false, true, false}) {
        app.Key(KeyCode::Escape);
        app.Advance(0.6f);
        EXPECT_EQ(game.Paused(), paused);
        EXPECT_EQ(app.TopPopup(), paused ? PopupName::PopupPause : PopupName::NONE);
    }
    app.Key(KeyCode::Space);
    EXPECT_FALSE(game.Paused()) << "the pause button kept the focus";
}

TEST(GameFrame, QuittingDuringTheCountdownOrTheEndLeavesNothingRunning) {
    for (const bool inCountdown : {true, false}) {
        App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader});
        Tag& game = OpenRunner(app, inCountdown ? Constants::CHALLENGE_DIFFICULTY : 0);
        if (inCountdown) {
            app.Advance(2.5f);
        } else {
            // The last hit starts the losing end, whose results are still to come.
            app.AdvanceUntil([&] { return game.Player().Lives() == 0; }, 120);
            app.Advance(0.5f);
            // The losing end takes two presses of Pause where the countdown takes one, so this
            // extra press belongs to this branch alone.
            app.Press("Pause");
        }
        app.Press("Pause");
        app.Press("Quit Game");
        app.played.clear();
        app.WaitForView(ViewName::ViewHome);
        // Eight more seconds give any leftover countdown, music or results time to show up after
        // the view has changed.
        app.Advance(8);
        EXPECT_THAT(app.played, Not(Contains(testing::AnyOf("CountdownGO", "GameLoop", "GameOverReveal"))));
        EXPECT_THAT(app.spoken, Not(Contains("Game Unpaused")));
        EXPECT_TRUE(ScreenReader::IsActive());
        EXPECT_EQ(Scene::FindComponent<BaseGame>(), nullptr);
        EXPECT_EQ(app.CurrentView(), ViewName::ViewHome);
    }
}

TEST(GameFrame, TheScreenReaderIsWokenBeforeItPauses) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader});
    Tag& game = OpenRunner(app, Constants::CHALLENGE_DIFFICULTY);
    AwaitPlay(app, game);
    EXPECT_FALSE(ScreenReader::IsActive());
    // The reader is silent in play, so the first tap wakes it and reads the button out without
    // pausing. Only the press after it pauses.
    app.Tap({0.86f, 0.86f});
    EXPECT_THAT(app.spoken, Contains("pause, button, double tap to select"));
    EXPECT_FALSE(game.Paused());

    app.Press("Pause");
    app.Press("Sound Effects");
    EXPECT_TRUE(game.Paused());
    EXPECT_TRUE(app.Stored().users[0]->Sound);
    app.Press("Close and Keep Playing");
    app.Advance(0.5f);
    EXPECT_FALSE(ScreenReader::IsActive());
}

TEST(GameFrame, WhereTheScreenReaderReadsOnThroughoutOneEscapePauses) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    Tag& game = OpenRunner(app, Constants::CHALLENGE_DIFFICULTY);
    AwaitPlay(app, game);
    EXPECT_TRUE(ScreenReader::IsActive());
    // With screenReaderPauses off the reader stays active in play, so there is no waking step and
    // a single Escape is enough.
    app.Key(KeyCode::Escape);
    app.WaitForPopup(PopupName::PopupPause);
    EXPECT_TRUE(game.Paused());
    EXPECT_THAT(app.spoken, Contains("Game Paused"));
    EXPECT_THAT(app.spoken, Not(Contains("pause, button, double tap to select")));
    EXPECT_TRUE(app.Find("Close and Keep Playing"));
}

} // namespace
} // namespace Quillon::Kinetra
