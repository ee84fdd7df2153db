/*
 * Follows play points from an award through the progress bar to loot boxes, costumes and storage,
 * then covers the achievements view and the daily step reward. MakeBar sets the player's tier and
 * score, then counts the bar's events; Finish runs the animation to its end, closing boxes on the
 * way; Reloaded reads the player back as stored. Awards are stored at once while the bar is still
 * moving, so many checks compare stored totals before or apart from what the bar shows.
 */
#include "frame/assets/asset_manager.h"
#include "frame/views/view_manager.h"
#include "frontend/coach/lessons.h"
#include "frontend/rewards/progress_bar_pop_up.h"
#include "services/steps/pocket_rewards_data.h"
#include "shared/progress_bar_control.h"
#include "support/app.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWindow>

namespace Quillon::Kinetra {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

/// A new player on a view that has no bar of its own, with one added.
class Rewards : public testing::Test {
protected:
    explicit Rewards(Hand pHand = Hand::Pointer) : app({.users = {Sample::NewPlayer()}}, {.hand = pHand}) {
        app.Become(0).Open(ViewName::ViewCoach);
    }

    ProgressBarControl& MakeBar(int pTier, int pScore) {
        // Tier and score are set before the bar exists, so that it starts from them.
        app.Player().SetLootTarget(pTier);
        app.Player().SetScoreTotal(pScore);
        auto& bar = Templates::Instantiate<ProgressBarControl>("UI/Parts/ProgressBar",
                                                               Scene::FindComponent<ViewManager>()->CurrentView());
        bar.Initialize();
        bar.OnItemBeingAwarded.Add(bar, [this] { ++boxes; });
        bar.OnProgressComplete.Add(bar, [this] { ++completions; });
        // Cleared after Initialize, so the counts cover just what the test does with this bar,
        // even when an earlier bar in the same test has already counted.
        boxes = completions = 0;
        return bar;
    }
    /// Closes each loot box until the bar is done.
    void Finish(ProgressBarControl& pBar) {
        // The condition also acts: whenever it is asked, it closes a loot box that is on top and
        // then reports whether the bar has come to rest. An award that fills several tiers opens
        // one box after another.
        app.AdvanceUntil([&] {
            if (app.TopPopup() == PopupName::PopupLootBox)
                app.Key(KeyCode::Escape);
            return !pBar.IsProgressRunning();
        });
    }
    /// The player as the next start of the app would find them.
    UserProxy& Reloaded() { return app.Become(0).Player(); }

    App app;
    int boxes = 0, completions = 0;
};

TEST_F(Rewards, AnAwardIsStoredAtOnceAndOpensABoxForEachFullBar) {
    struct Case {
        int tier, score, award, endTier, endScore, percent;
    };
    // Filling tier 1 takes 3,000 points. From 2,000 an award of 5,000 makes 7,000, so tier 2
    // starts with 4,000 carried over. An award of 1,000 fills the bar exactly, which already moves
    // on to tier 2 with nothing left. The last case passes two tiers in one award and so opens two
    // boxes.
    for (const Case& given : {Case{0, 0, 300, 1, 30, 1},
                              {0, 0, 8, 0, 8, 80},
                              {0, 0, 3, 1, 3, 0},
                              {1, 2000, 5000, 2, 4000, 53},
                              {1, 2000, 1000, 2, 0, 0},
                              {4, 14000, 16500, 6, 500, 3}}) {
        SCOPED_TRACE(given.award);
        // These totals grow from case to case, so the checks use the difference to the values
        // before the award.
        const int costumes = app.Player().TotaOutfitsUnlockedAllTime(), total = app.Player().TotalPlayPointsAllTime();
        auto& bar = MakeBar(given.tier, given.score);
        EXPECT_EQ(bar.AwardPoints(given.award, "workout"), given.award);
        // Read back before the animation has run: the stored tier, score and totals must not
        // depend on the bar finishing.
        EXPECT_EQ(Reloaded().LootTarget(), given.endTier);
        EXPECT_EQ(Reloaded().ScoreTotal(), given.endScore);
        EXPECT_EQ(Reloaded().TotalPlayPointsAllTime(), total + given.award);
        EXPECT_EQ(Reloaded().TotaOutfitsUnlockedAllTime(), costumes + given.endTier - given.tier);

        Finish(bar);
        EXPECT_EQ(boxes, given.endTier - given.tier);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(app.Shows(fmt::format("Next costume {} percent", given.percent)));
        // The label shows whole percents while the fill is exact, hence the tolerance of half a
        // percent.
        EXPECT_NEAR(bar.Object().FindDeepChild("progressFill")->GetComponent<Image>()->FillAmount() * 100,
                    given.percent, 0.5);
        // Otherwise the label of this bar could still be found during the next case.
        bar.Object().DestroyImmediate();
    }
}

TEST_F(Rewards, TheSmallestFillShowsBesideTheStar) {
    // Right after the first costume: 180 of 3,000.
    ProgressBarControl& bar = MakeBar(1, 180);
    app.Advance(0.1f);
    const SceneObject& fill = *bar.Object().FindDeepChild("progressFill");
    const SceneObject& star = *bar.Object().FindDeepChild("star");
    const auto right = [](const SceneObject& pObject, float pShare) {
        // Sizes are in canvas units and positions in world units, so the width is converted first.
        // A position is the centre: half a width back gives the left edge, from which the share is
        // measured. At 180 of 3,000 the share is 6 percent, and that edge must lie to the right of
        // the star's.
        const float width = pObject.Size().x / SceneObject::CANVAS_UNITS_PER_WORLD_UNIT;
        return pObject.Position().x - width / 2 + width * pShare;
    };
    EXPECT_GT(right(fill, 180.0f / 3000), right(star, 1));
}

TEST_F(Rewards, ABarDestroyedInMidAwardStopsQuietlyWithAllStored) {
    // Three moments, to cut the award off at different stages of its animation.
    for (const float moment : {1.f, 2.f, 3.5f}) {
        const int total = app.Player().TotalPlayPointsAllTime();
        auto& bar = MakeBar(0, 0);
        bar.AwardPoints(5000, "workout");
        app.Advance(moment);
        bar.Object().DestroyImmediate();
        // Gives leftover callbacks 300 frames to show themselves. A box that was already open may
        // still be closed, but the destroyed bar must not report completion, and all 5,000 points
        // must be stored.
        for (int frame = 0; frame < 300; ++frame) {
            if (app.TopPopup() == PopupName::PopupLootBox)
                app.Key(KeyCode::Escape);
            app.Step();
        }
        EXPECT_EQ(Reloaded().TotalPlayPointsAllTime(), total + 5000) << moment;
        EXPECT_EQ(completions, 0) << moment;
    }
}

TEST_F(Rewards, PointsDoubleAndTheBarGoesOnWithNoCostumeLeft) {
    app.Player().AddAllUnlockables();
    app.Player().SetMultiplierEndTime(App::StartTime().addDays(1));
    auto& bar = MakeBar(1, 0);
    // The doubled amount is returned and paid. Of the 4,000 points, 3,000 fill the bar and 1,000
    // remain in the next tier. With no costume left to win, the full bar opens no box.
    EXPECT_EQ(bar.AwardPoints(2000, "steps"), 4000);
    Finish(bar);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(Reloaded().ScoreTotal(), 1000);
}

TEST_F(Rewards, NothingToPayAndTemporaryPlayersCompleteAtOnce) {
    // Nothing is paid for a negative amount, yet completion is still reported, so a caller waiting
    // for it can go on. The temporary player below gets the same treatment even for 5,000 points.
    EXPECT_EQ(MakeBar(1, 0).AwardPoints(-5, "Tag"), 0);
    EXPECT_EQ(completions, 1);
    app.Player().SetTempUser(true);
    EXPECT_EQ(MakeBar(1, 0).AwardPoints(5000, "Tag"), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(app.Player().TotalPlayPointsAllTime(), 0);
}

TEST_F(Rewards, ALootBoxForAProfileDrawsItsCostumeAndAnswersOnce) {
    int answers = 0;
    Mediator::RequestPopup(
        PopupName::PopupLootBox, [&](const PopupToken&) { ++answers; }, app.Profiles().at(0));
    app.Press("Close");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Reloaded().GetNewOutfits().size(), 1u);
    EXPECT_EQ(std::ranges::count(app.played, "LootBoxOpening"), 1);

    // With nothing left to draw, the second box has to answer by itself within 1.2 seconds,
    // without Close being pressed.
    app.Player().AddAllUnlockables();
    Mediator::RequestPopup(
        PopupName::PopupLootBox, [&](const PopupToken&) { ++answers; }, app.Profiles().at(0));
    app.Advance(1.2f);
    EXPECT_EQ(answers, 2);
}

TEST_F(Rewards, TheQuestionPaysThroughTheBarAndAlwaysGivesItBack) {
    auto& bar = MakeBar(1, 0);
    app.Open(PopupName::PopupQuestion);
    // Leaving the question unanswered must put the bar back on the view, still at zero.
    app.Key(KeyCode::Escape);
    EXPECT_TRUE(app.Shows("Next costume 0 percent"));

    for (const bool right : {true, false}) {
        app.Open(PopupName::PopupQuestion);
        app.Advance(1);
        // The question is picked by the popup, so the test searches the lessons for the text on
        // screen. For the wrong round, one is added to the correct index and wrapped: with the
        // correct answer last, the first one is pressed.
        for (const Lesson& lesson : LoadLessons())
            if (app.Shows(lesson.Question))
                app.Press(lesson.Answers[(lesson.CorrectAnswer + !right) % lesson.Answers.size()].Element);
        app.AdvanceUntil([&] { return app.TopPopup() == PopupName::NONE && !bar.IsProgressRunning(); });
        // A right answer pays 200 points and a wrong one 50, so the total is 200 after the first
        // round and 250 after the second. That is 8 percent of 3,000.
        EXPECT_EQ(Reloaded().TotalPlayPointsAllTime(), right ? 200 : 250);
    }
    EXPECT_TRUE(app.Shows("Next costume 8 percent"));
}

TEST_F(Rewards, EveryLessonHasItsVoice) {
    for (const Lesson& lesson : LoadLessons()) {
        EXPECT_TRUE(AssetManager::Instance().GetAudioClip(lesson.QuestionVO)) << lesson.QuestionVO;
        // The checked access throws if the index of the correct answer lies outside the list, so a
        // faulty lesson fails the test here.
        EXPECT_THAT(lesson.Answers.at(lesson.CorrectAnswer).Response, testing::StartsWith("Yes!"));
        for (const auto& answer : lesson.Answers)
            EXPECT_TRUE(AssetManager::Instance().GetAudioClip(answer.ResponseVO)) << answer.ResponseVO;
    }
}

TEST_F(Rewards, TheSingleRunBarKeepsWhatOverflows) {
    auto& bar = Templates::Instantiate<ProgressBarPopUp>("UI/Parts/ProgressBarPopUp", Scene::Root());
    bar.OnLootBoxAwarded.Add(bar, [this] { ++boxes; });
    // Starts at 2,900 in tier 1. Of the 300 points, 100 fill the bar and open a box; the other 200
    // are kept as overflow and do not start a second run.
    bar.Initialize(2900, 1);
    bar.AwardPoints(300);
    app.Advance(13);
    EXPECT_EQ(bar.OverflowPoints, 200);
    EXPECT_EQ(boxes, 1);
}

// Runs the same fixture with a screen reader from the start, since the hand is given to the app
// when it is built.
class SpokenRewards : public Rewards {
protected:
    SpokenRewards() : Rewards(Hand::ScreenReader) {}
};

TEST_F(SpokenRewards, AnAwardAndItsCostumeAreSaid) {
    MakeBar(0, 0).AwardPoints(300, "Tag");
    app.Press("Close");
    EXPECT_THAT(app.spoken, Contains("300 Points Awarded"));
    EXPECT_THAT(app.spoken, Contains(EndsWith(" Costume Unlocked")));
}

TEST_F(SpokenRewards, AchievementsArePagedAndANewRankShowsOnce) {
    // Set before the view opens, so that it is built with these ranks and has a new one to
    // announce.
    app.Player().SetTotalJumpsAllTime(50);
    app.Player().SetTotalCoinsAllTime(120);
    app.Open(ViewName::ViewAchievements);
    // With a screen reader each tile is a stop of the Tab order, read as one name.
    for (const char* tile : {"Jumps. 50 out of 100. Silver level.", "Coins Collected. 120. Gold level."}) {
        app.TabTo(tile);
        EXPECT_EQ(QGuiApplication::topLevelWindows().front()->accessibleRoot()->focusChild()->text(QAccessible::Name),
                  tile);
    }
    EXPECT_FALSE(app.Find("Previous page"));
    EXPECT_TRUE(Scene::Find("newRankBadge")->ActiveSelf());
    // The badge is on screen, but the list of ranks still to be viewed is already empty in the
    // store, so another visit will not show it again.
    EXPECT_THAT(Reloaded().AchievementsToBeViewed(), testing::IsEmpty());

    // The focus stays on the arrow pressed, and a page is never read as a dialog.
    for (int page = 2; page <= 6; ++page) {
        app.Press("Next page");
        // Looks at the accessible tree shortly after the press, while the change of page may still
        // be under way, as well as at the end of it.
        app.Advance(0.2f);
        QAccessibleInterface* screen = QGuiApplication::topLevelWindows().front()->accessibleRoot()->child(0);
        for (int child = 0; child < screen->childCount(); ++child)
            EXPECT_NE(screen->child(child)->role(), QAccessible::Dialog);
        app.Advance(1);
        EXPECT_EQ(app.spoken.back(), fmt::format("Page {} of 6", page));
        // The last page has no Next button, so the focus must have moved to Previous instead of
        // getting lost.
        EXPECT_TRUE(app.Find(page < 6 ? "Next page" : "Previous page")->focused) << page;
    }
    EXPECT_FALSE(app.Find("Next page"));
}

/// Fails the silent sign-in, and counts the steps it is given.
struct Pedometer final : Fitness::IFitnessManager {
    // The request is noted even when no reply follows. The reply comes within the call: false for
    // a silent try, true for an interactive one.
    void SignIn(const Owner&, Fitness::FitnessSignInComplete pOnComplete, bool pSilent) override {
        signIns.push_back(pSilent);
        if (answers)
            pOnComplete(!pSilent);
    }
    void SignOut() override {}
    void GetStepData(const Owner&, Fitness::FitnessStepDataComplete pOnComplete, int) override { pOnComplete(steps); }

    std::vector<bool> signIns;
    double steps = 1234;
    // When false, the callback is not called at all, which plays a sign-in that stays open.
    bool answers = true;
};

class StepReward : public Rewards {
protected:
    StepReward() {
        // The component takes ownership here. The fixture keeps the plain pointer to steer and
        // read the double, so it may be used just as long as that component holds it. The member's
        // initializer has created the object before this body runs.
        Scene::FindComponent<PocketRewardsData>()->SetFitnessManager(std::unique_ptr<Pedometer>(pedometer));
    }

    // Tier 1 needs 3,000 points, so the rewards in these tests stay within one bar and open no box
    // to close.
    void Visit(bool pOfAge) {
        app.Player().SetIsOfAge(pOfAge);
        app.Player().SetLootTarget(1);
        app.Open(ViewName::ViewPocketReward);
    }

    Pedometer* pedometer = new Pedometer;
};

TEST_F(StepReward, StepsBecomeRoundedPointsAfterTheInteractiveSignIn) {
    Visit(true);
    app.WaitFor("1,234 steps");
    app.WaitForView(ViewName::ViewSelfReporting);
    // The silent try comes first and fails, then the interactive one succeeds. The 1,234 steps are
    // stored exactly, while the points are rounded down to 1,230.
    EXPECT_THAT(pedometer->signIns, ElementsAre(true, false));
    EXPECT_EQ(Reloaded().TotalStepsAllTime(), 1234);
    EXPECT_EQ(Reloaded().TotalPlayPointsAllTime(), 1230);
    EXPECT_TRUE(pedometer->HasCheckedToday(Reloaded()));
}

TEST_F(StepReward, AChildIsNeverSignedInAndGetsTheRandomReward) {
    Visit(false);
    app.WaitForView(ViewName::ViewSelfReporting);
    EXPECT_TRUE(pedometer->signIns.empty());
    EXPECT_EQ(Reloaded().TotalStepsAllTime(), 0);
    // Accepts 500 to 2,000 points, below the 3,000 of tier 1, so the score is the whole reward.
    EXPECT_NEAR(Reloaded().ScoreTotal(), 1250, 750);
}

TEST_F(StepReward, LeavingBeforeThePointsUsesUpNothing) {
    // Must be set before the visit, which starts the sign-in. The reward then hangs, and leaving
    // must neither pay points nor use up the day's check.
    pedometer->answers = false;
    Visit(true);
    app.Advance(3);
    app.Press("Close");
    app.WaitForView(ViewName::ViewSelfReporting);
    EXPECT_EQ(app.Player().TotalPlayPointsAllTime(), 0);
    EXPECT_FALSE(pedometer->HasCheckedToday(app.Player()));
}

TEST_F(StepReward, TheDayIsClaimedOnceThePointsAreShown) {
    // Whether or not the bar has paid them yet, so that closing at once and coming back draws nothing new.
    Visit(true);
    app.WaitFor("1,230 points");
    // Closes as soon as the points can be read, without waiting for the bar.
    app.Press("Close");
    app.WaitForView(ViewName::ViewSelfReporting);
    EXPECT_TRUE(pedometer->HasCheckedToday(Reloaded()));
    EXPECT_EQ(Reloaded().TotalStepsAllTime(), 1234);
}

TEST_F(StepReward, OnADoublePointsDayThePanelShowsWhatTheBarPays) {
    app.Player().SetMultiplierEndTime(App::StartTime().addDays(1));
    Visit(true);
    // Twice 1,230: the panel must name the doubled amount, the same that is stored in the end.
    app.WaitFor("2,460 points");
    app.WaitForView(ViewName::ViewSelfReporting);
    EXPECT_EQ(Reloaded().TotalPlayPointsAllTime(), 2460);
}

} // namespace

} // namespace Quillon::Kinetra
