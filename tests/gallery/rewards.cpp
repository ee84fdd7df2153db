/*
 * Records the reward views, the coach with his questions, and the age-gate and claim notices. The
 * tests share one prepared player and open the views directly, so no workout or game has to be
 * played first. In RewardsSteps the loot box follows the pocket reward by itself, and the test
 * waits for it.
 */
#include "support/gallery.h"

#include "frontend/coach/lessons.h"
#include "services/web/age_gate_tokens.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

namespace {

// The score, loot target and unseen achievement are set before the App is built, so rewards are
// already due at its start.
Sample::Store OneFullPlayer() {
    const UserDataPtr player = Sample::FullPlayer(0, App::StartTime());
    player->LootTarget = 1;
    player->ScoreTotal = 2600;
    player->AchievementsToBeViewed = {1};
    return {.users = {player}, .parent = Sample::Parent(App::StartTime())};
}

TEST(Gallery, RewardsSteps) {
    App app(OneFullPlayer());
    // Ends a day after the app's start, so the multiplier is still running when the pictures are
    // taken.
    app.Become(0).Player().SetMultiplierEndTime(App::StartTime().addDays(1));
    app.Player().SetIsOfAge(false);
    app.Open(ViewName::ViewPocketReward);
    app.Advance(3.3f);
    Shoot(app, "ViewPocketReward");
    app.WaitForPopup(PopupName::PopupLootBox);
    app.Advance(2);
    Shoot(app, "PopupLootBox-opening");
    app.Advance(2);
    Shoot(app, "PopupLootBox");
}

TEST(Gallery, RewardsAchievements) {
    App app(OneFullPlayer());
    app.Become(0).Open(ViewName::ViewAchievements);
    app.Advance(1.5f);
    Shoot(app, "ViewAchievements");
    app.Press("Next page");
    app.Advance(1.5f);
    Shoot(app, "ViewAchievements-2");
}

TEST(Gallery, RewardsCoach) {
    App app(OneFullPlayer());
    app.Become(0).Open(ViewName::ViewCoach);
    app.Advance(2);
    Shoot(app, "ViewCoach");

    app.Open(ViewName::ViewHome);
    // Until his greeting is over.
    app.Advance(8);
    // Clears popups that the home view may have opened meanwhile, so the question stands alone.
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL);
    app.Open(PopupName::PopupQuestion);
    app.Advance(2.2f);
    Shoot(app, "PopupQuestion");
    // The test does not fix which question is asked. It goes through the lessons, finds the one
    // whose question is on screen and presses the answer at its CorrectAnswer index.
    for (const Lesson& lesson : LoadLessons())
        if (app.Shows(lesson.Question))
            app.Press(lesson.Answers[lesson.CorrectAnswer].Element);
    app.Advance(2);
    Shoot(app, "PopupQuestion-answered");
}

TEST(Gallery, RewardsNotices) {
    App app(OneFullPlayer());
    const auto gate = std::make_shared<PopupAgeGate_Token>();
    gate->HeaderCopy = "ASK YOUR PARENT TO ENTER THEIR BIRTHDAY?";
    gate->BodyCopy = "This section has links to the Corvane website requiring an adult's permission";
    gate->RequestBody = QDate(1990, 9, 20);
    app.Become(0).Open(gate);
    Shoot(app, "PopupAgeGate");
    app.Press("Close");
    // Opened directly, not by failing the gate, so the picture does not depend on how the gate
    // decides.
    app.Open(std::make_shared<PopupAgeGateDenied_Token>());
    Shoot(app, "PopupAgeGateDenied");
    app.Press("Okay");
    app.Open(PopupName::PopupAlreadyClaimed);
    Shoot(app, "PopupAlreadyClaimed");
}

} // namespace

} // namespace Quillon::Kinetra
