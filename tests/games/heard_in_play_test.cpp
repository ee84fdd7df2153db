#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/ui/focus.h"
#include "support/scripted_catcher.h"
#include "support/scripted_dancer.h"
#include "support/scripted_runner.h"
#include "support/standin_speech.h"

#include <set>

namespace Quillon::Kinetra {
namespace {

using State = BaseGame::State;
using ItemType = CatchItem::ItemType;
using testing::Contains;
using testing::Not;

/// A desktop's screen reader, which reads on throughout play, and the speech service that the app speaks to.
const Driver::Options DESKTOP{.hand = Hand::ScreenReader, .screenReaderPauses = false, .desktopServices = true};

const StandinSpeech::Phrase* FindPhrase(const StandinSpeech& pSpeech, std::string_view pText, size_t pFrom = 0) {
    for (size_t index = pFrom; index < pSpeech.phrases.size(); ++index)
        if (pSpeech.phrases[index].text == pText)
            return &pSpeech.phrases[index];
    return nullptr;
}

/// The first three phrases that the app said from an index of Driver::spoken on.
std::vector<std::string> ThreeSaidSince(const App& pApp, size_t pFrom) {
    const auto from = pApp.spoken.begin() + static_cast<std::ptrdiff_t>(pFrom);
    return {from, from + std::min<std::ptrdiff_t>(3, pApp.spoken.end() - from)};
}

struct InPlay {
    std::string name;
    ViewName view;
    /// Gives Space when the game can use it, and tells whether the game did with it what it is for.
    std::function<bool(App&, BaseGame&)> playsSpace;
};

const InPlay GAMES[] = {
    {"Tag Game", ViewName::ViewGameTag,
     [](App& pApp, BaseGame& pGame) {
         const RunningPlayer& player = dynamic_cast<Tag&>(pGame).Player();
         pApp.AdvanceUntil([&] { return player.WarnedObstacle() != ObstacleType::None; });
         pApp.Key(KeyCode::Space);
         return player.GetState() != Runner::State::Running;
     }},
    {"Catch Game", ViewName::ViewGameCatch,
     [](App& pApp, BaseGame& pGame) {
         pApp.Key(KeyCode::Space);
         return dynamic_cast<Catch&>(pGame).Player().State() == CatchPlayer::PlayerState::Jump;
     }},
    {"Red Light Green Light Game", ViewName::ViewGameRedLightGreenLight,
     [](App& pApp, BaseGame& pGame) {
         const auto& game = dynamic_cast<RedLightGreenLight&>(pGame);
         const int before = game.TotalScore();
         pApp.Key(KeyCode::Space);
         pApp.Advance(0.3f);
         return game.TotalScore() > before;
     }},
};

TEST(HeardInPlay, TheGameIsNamedBeforeGoItsCuesComeFirstAndItsKeysPlayIt) {
    for (const InPlay& game : GAMES) {
        SCOPED_TRACE(game.name);
        StandinSpeech speech;
        App app({.users = {Sample::NewPlayer()}}, DESKTOP);
        app.Become(0).Open(game.view, Constants::CHALLENGE_DIFFICULTY);
        BaseGame& played = *Scene::FindComponent<BaseGame>();
        app.AdvanceUntil([&] { return played.CurState() == State::Running; });

        // Nothing has the focus, so the screen reader reads nothing over the cues; the lives are there to be read.
        EXPECT_EQ(ScreenReader::Focused(), nullptr);
        const StandinSpeech::Phrase* name = FindPhrase(speech, game.name);
        const StandinSpeech::Phrase* go = FindPhrase(speech, "Go");
        ASSERT_TRUE(name && go);
        EXPECT_LT(name, go);
        EXPECT_EQ(go->priority, "IMPORTANT");

        // The arrows do nothing in one lane, and Space plays, even with the focus on the pause button.
        app.TabTo("Pause");
        const SceneObject* pauseButton = ScreenReader::Focused();
        const auto* runner = game.view == ViewName::ViewGameTag ? &dynamic_cast<Tag&>(played).Player() : nullptr;
        for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow}) {
            app.Key(key);
            if (runner) {
                EXPECT_EQ(runner->CurrentLane(), Runner::Lane::Center);
            }
        }
        EXPECT_TRUE(game.playsSpace(app, played));
        EXPECT_EQ(ScreenReader::Focused(), pauseButton);
        EXPECT_FALSE(played.Paused());
        EXPECT_THAT(app.spoken, Not(Contains(testing::EndsWith("Button Pressed"))));

        // Escape pauses, and the pause is said as it comes; the popup takes the keys.
        const size_t before = speech.phrases.size();
        app.Key(KeyCode::Escape);
        app.WaitForPopup(PopupName::PopupPause);
        const StandinSpeech::Phrase* paused = FindPhrase(speech, "Game Paused", before);
        ASSERT_TRUE(paused);
        EXPECT_EQ(paused->priority, "IMPORTANT");
        EXPECT_TRUE(played.Paused());
        app.Press("Close and Keep Playing");
        app.Advance(0.5f);
        EXPECT_FALSE(played.Paused());
        EXPECT_TRUE(FindPhrase(speech, "Game Unpaused", before));
    }
}

TEST(HeardInPlay, AWarningLeftUnansweredAcrossAPauseIsGivenAgainAndCostsNoLife) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    const auto pauseAndGoOn = [&] {
        app.Key(KeyCode::Escape);
        app.WaitForPopup(PopupName::PopupPause);
        app.Advance(3);
        const size_t before = app.spoken.size();
        app.Press("Close and Keep Playing");
        app.AdvanceUntil([&] { return app.spoken.size() >= before + 3; }, 2);
        return before;
    };

    Tag& tag = OpenRunner(app, Constants::CHALLENGE_DIFFICULTY);
    const RunningPlayer& runner = tag.Player();
    app.AdvanceUntil([&] { return runner.WarnedObstacle() != ObstacleType::None; });
    const std::string warning(runner.WarnedObstacle() == ObstacleType::Jump ? Constants::CALLOUT_JUMP_OBSTACLE
                                                                            : Constants::CALLOUT_DUCK_OBSTACLE);
    size_t since = pauseAndGoOn();
    EXPECT_THAT(ThreeSaidSince(app, since), testing::ElementsAre("Close Button Pressed", "Game Unpaused", warning));
    app.AdvanceUntil([&] { return runner.WarnedObstacle() == ObstacleType::None; });
    app.Advance(1);
    EXPECT_EQ(runner.Lives(), RunningPlayer::MAX_LIVES);
    // Only that one is spared.
    app.AdvanceUntil([&] { return runner.Lives() < RunningPlayer::MAX_LIVES; });

    Catch& game = OpenCatch(app, Constants::CHALLENGE_DIFFICULTY);
    app.AdvanceUntil([&] { return game.CurState() == State::Running; });
    int lives = 3;
    game.OnLifeChanged.Add(game, [&](int pLives) { lives = pLives; });
    game.LaunchItem(ItemType::Football, ThrowSchedule::MIDDLE_LANE);
    const Handle football = game.Items().back();
    app.Advance(0.5f);
    // The next is to be jumped for while the game still says that it goes on, too soon to be answered.
    game.LaunchItem(ItemType::Football, ThrowSchedule::MIDDLE_LANE);
    const Handle next = game.Items().back();
    app.AdvanceUntil([&] { return football->HasAlerted(); });
    since = pauseAndGoOn();
    EXPECT_THAT(ThreeSaidSince(app, since), testing::ElementsAre("Close Button Pressed", "Game Unpaused", "Jump"));
    app.AdvanceUntil([&] { return !football && !next; });
    EXPECT_EQ(lives, 3);
    app.AdvanceUntil([&] { return lives < 3; });
}

TEST(HeardInPlay, AJumpIsSaidAsTheFootballComesWhateverTheThrowsHadStillToSay) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    Catch& game = OpenCatch(app, Constants::CHALLENGE_DIFFICULTY);
    app.AdvanceUntil([&] { return game.CurState() == State::Running; });
    game.LaunchItem(ItemType::Football, ThrowSchedule::MIDDLE_LANE);
    const Handle football = game.Items().back();
    constexpr float ALERT_SECONDS = CatchItem::ALERT_TIMING * CatchItem::THROW_DURATION;
    app.AdvanceUntil([&] { return football->SecondsInFlight() > ALERT_SECONDS - 0.05f; });
    game.LaunchItem(ItemType::Balloon, ThrowSchedule::MIDDLE_LANE);
    game.LaunchItem(ItemType::Coin, ThrowSchedule::MIDDLE_LANE);
    app.AdvanceUntil([&] { return football->HasAlerted(); }, 1);
    EXPECT_EQ(app.spoken.back(), Constants::CALLOUT_CATCH_JUMP);
    // What comes next waits for it.
    game.LaunchItem(ItemType::Balloon, ThrowSchedule::MIDDLE_LANE);
    EXPECT_EQ(app.spoken.back(), Constants::CALLOUT_CATCH_JUMP);
}

TEST(HeardInPlay, AWholeGameOfCatchByEarOnSpeechThatTakesTimeCutsNothingAndHoldsUpNoCallToJumpOrLostLife) {
    // About the pace of the desktop's usual voice.
    StandinSpeech speech(0.07);
    App app({.users = {Sample::NewPlayer()}}, DESKTOP);
    Catch& game = OpenCatch(app, Constants::CHALLENGE_DIFFICULTY);
    app.AdvanceUntil([&] { return game.CurState() == State::Running; });
    const double started = Time::SinceStart();

    // When each call to jump and each lost life was given.
    std::vector<std::pair<std::string, double>> urgent;
    std::set<const CatchItem*> followed;
    game.OnLifeChanged.Add(game, [&](int pLives) {
        urgent.emplace_back(Text::Format(Constants::CALLOUT_LIVES, pLives), Time::SinceStart());
    });
    const auto follow = [&] {
        for (const auto& item : game.Items())
            if (followed.insert(item.Get()).second)
                item->OnAlertCatch.Add(game, [&](CatchItem& pItem) {
                    if (pItem.CatchItemType() == ItemType::Football && game.CurState() == State::Running)
                        urgent.emplace_back(Constants::CALLOUT_CATCH_JUMP, Time::SinceStart());
                });
    };
    // Played by ear into the fastest throws, then left to lose.
    ScriptedCatcher child(app, game, ScriptedCatcher::Way::ScreenReader);
    app.AdvanceUntil([&] { return (follow(), child.Act(), Time::SinceStart() - started > ThrowSchedule::FINAL_TIME); },
                     ThrowSchedule::FINAL_TIME + 10);
    app.AdvanceUntil([&] { return (follow(), game.CurState() == State::Ended); }, 60);
    app.Advance(2);

    const auto isUrgent = [](const std::string& pText) {
        return pText == Constants::CALLOUT_CATCH_JUMP || pText.ends_with("Lives Left");
    };
    size_t lesser = 0;
    // The game's own phrases, from its start: the screen's name before it is the screen's.
    for (const StandinSpeech::Phrase& phrase : speech.phrases) {
        if (phrase.time < started)
            continue;
        EXPECT_FALSE(phrase.cut) << phrase.text << " at " << phrase.time - started;
        lesser += !isUrgent(phrase.text);
    }
    // Each call to jump reached the service as it was given, and each lost life too, or else just after a call to
    // jump that was due before it could have been heard.
    std::set<const StandinSpeech::Phrase*> matched;
    ASSERT_GT(urgent.size(), 20);
    for (const auto& [text, given] : urgent) {
        const auto sent = std::ranges::find_if(speech.phrases, [&](const auto& pPhrase) {
            return pPhrase.text == text && pPhrase.time >= given - 0.01 && !matched.contains(&pPhrase);
        });
        ASSERT_NE(sent, speech.phrases.end()) << text << " at " << given - started;
        matched.insert(&*sent);
        const auto before = sent - 1;
        if (text != Constants::CALLOUT_CATCH_JUMP && before->text == Constants::CALLOUT_CATCH_JUMP &&
            before->time >= given - 0.2) {
            EXPECT_LT(sent->time - *before->ended, 0.2) << text << " at " << given - started;
        } else {
            EXPECT_LT(sent->time - given, 0.1) << text << " at " << given - started;
        }
    }
    EXPECT_EQ(urgent.back().first, Text::Format(Constants::CALLOUT_LIVES, 0));
    // The throws and catches are still told where there is room.
    EXPECT_GT(lesser, 30);
}

TEST(HeardInPlay, APauseDropsWhatTheGameHadStillToSayAndSaysSoAtOnce) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    Catch& game = OpenCatch(app, Constants::CHALLENGE_DIFFICULTY);
    app.AdvanceUntil([&] { return game.CurState() == State::Running; });
    game.LaunchItem(ItemType::Balloon, ThrowSchedule::MIDDLE_LANE);
    game.LaunchItem(ItemType::Coin, ThrowSchedule::MIDDLE_LANE);
    const size_t before = app.spoken.size();
    app.Key(KeyCode::Escape);
    app.Advance(0.25f);
    EXPECT_THAT(ThreeSaidSince(app, before), testing::ElementsAre("Pause Button Pressed", "Game Paused"));
    app.Advance(3);
    app.Press("Close and Keep Playing");
    app.Advance(1);
    EXPECT_THAT(app.spoken, Not(Contains("Coin Tossed")));
}

TEST(HeardInPlay, TheEndIsHeardAtOnceAndKeysStillPressedPressNothingOnTheResults) {
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .screenReaderPauses = false});
    RedLightGreenLight& game = OpenRedLight(app, 0);
    // A child who dances on and on, through the end and the results that it brings.
    const auto dance = [&] { app.Key(KeyCode::Space); };
    app.AdvanceUntil([&] { return game.CurState() == State::Ended || (dance(), false); }, 100);
    EXPECT_EQ(app.spoken.back(), Constants::CALLOUT_GAMEOVER);
    EXPECT_TRUE(Focus::Get().IsPlaying());

    app.AdvanceUntil([&] { return app.TopPopup() != PopupName::NONE || (dance(), app.Advance(0.3f), false); }, 60);
    const PopupName popup = app.TopPopup();
    for (int press = 0; press < 10; ++press) {
        dance();
        app.Advance(0.5f);
    }
    EXPECT_EQ(app.TopPopup(), popup);
    EXPECT_THAT(app.spoken, Not(Contains(testing::EndsWith("Button Pressed"))));

    // Once the keys have been still for a second, they work the results again.
    app.Advance(1);
    EXPECT_FALSE(Focus::Get().IsPlaying());
}

} // namespace
} // namespace Quillon::Kinetra
