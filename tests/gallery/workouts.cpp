/*
 * Records the workout menu, the player, activity plans, the fitness assessment, charts and the
 * check-in. Workouts run on the app's own clock, so minutes of exercise are passed with Advance
 * and the pictures fall at chosen seconds. Settings travel in tokens or bodies given to Open, and
 * a few changes are sent as notifications to the data manager. Where a step leads on by itself,
 * the test waits for the next view or popup before it goes on.
 */
#include "data/data_manager.h"
#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "frame/notifications.h"
#include "shared/workouts/workout_tokens.h"
#include "support/gallery.h"

namespace Quillon::Kinetra {

namespace {

using Defines::Workouts;

Sample::Store Family() {
    return {.users = Sample::SixPlayers(App::StartTime()), .parent = Sample::Parent(App::StartTime())};
}

// For single workouts. It returns only when the view has loaded, so the caller can count seconds
// from there or press Start.
void OpenWorkout(App& pApp, Workouts pWorkout, bool pBonus) {
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = pWorkout;
    token->isBonusWorkout = pBonus;
    pApp.Open(token);
    pApp.WaitForView(ViewName::ViewWorkout);
}

TEST(Gallery, WorkoutsMenu) {
    App app(Family());
    app.Become(0).Player().SetDailyWorkout(Workouts::Lunges);
    app.Player().SetCompletedWorkouts("-2");
    app.Open(ViewName::ViewWorkoutsMenu);
    app.Advance(1);
    Shoot(app, "ViewWorkoutsMenu");
    app.Press("Next Page");
    app.Advance(1);
    Shoot(app, "ViewWorkoutsMenu-2");
}

TEST(Gallery, WorkoutsPlayer) {
    App app(Family());
    app.Become(0);
    OpenWorkout(app, Workouts::JumpingJacks, true);
    app.Advance(2.5f);
    Shoot(app, "ViewWorkout-ready");
    app.Press("Start");
    app.Advance(43);
    Shoot(app, "ViewWorkout-running");
    // 43 and 17.6 make 60.6 seconds since Start, just past the full minute, where the victory lap
    // shows. Another 62 bring it to 122.6 seconds before Stop.
    app.Advance(17.6f);
    Shoot(app, "ViewWorkout-victorylap");
    app.Advance(62);
    app.Press("Stop");
    app.Advance(2);
    Shoot(app, "ViewWorkout-finished");

    // Stopped after 31 seconds and without the bonus, to show the finish of a workout cut short.
    OpenWorkout(app, Workouts::Lunges, false);
    app.Press("Start");
    app.Advance(31);
    app.Press("Stop");
    app.Advance(2);
    Shoot(app, "ViewWorkout-finished-short");
}

TEST(Gallery, WorkoutsCompound) {
    App app(Family());
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->isCompoundWorkout = token->isActivityPlan = token->useAvatar = true;
    // The same 300 is waited out further down. With the 3 and 12 seconds before it, 315 seconds
    // have passed at the "planend" picture.
    token->compoundWorkout = {{Workouts::Squats, Workouts::BalanceOnOneLeg}, 300};
    app.Become(0).Open(token);
    app.Advance(3);
    Shoot(app, "ViewWorkout-break");
    app.Advance(12);
    Shoot(app, "ViewWorkout-segment");
    app.Advance(300);
    Shoot(app, "ViewWorkout-planend");

    token->isActivityPlan = false;
    app.Player().SetTempUser(true);
    // Opens a copy, so the second view has a token of its own. The copy keeps the workouts and the
    // avatar setting; only the plan flag differs, and the player now counts as temporary.
    app.Open(std::make_shared<ViewWorkoutToken>(*token));
    app.WaitForView(ViewName::ViewWorkout);
    app.Advance(312);
    Shoot(app, "ViewWorkout-groupend");
}

TEST(Gallery, WorkoutsPlans) {
    App app(Family());
    app.Become(0).Open(ViewName::ViewChildActivityPlan);
    app.Advance(1);
    Shoot(app, "ViewChildActivityPlan");
    // Must be sent while player 0 is current, because the body is the current player's data. The
    // next notification gives child 1 a plan of five workouts, which is shot after the switch to
    // that player.
    SendNotification(Notifications::DATA_MANAGER_SET_ACTIVITY_PLAN_COMPLETE, app.Player().GetUser());
    SendNotification(Notifications::DATA_MANAGER_UPDATE_ACTIVITY_PLAN,
                     DataManager::UpdateActivityPlanBody{{1},
                                                         {{Workouts::Lunges, Workouts::PushUpWorkout,
                                                           Workouts::ArmLifts, Workouts::SitUps, Workouts::RunInPlace},
                                                          900}});
    // Opened anew so that the picture shows the plan after the change.
    app.Become(0).Open(ViewName::ViewChildActivityPlan);
    app.Advance(1);
    Shoot(app, "ViewChildActivityPlan-done");
    app.Become(1).Open(ViewName::ViewChildActivityPlan);
    app.Advance(1);
    Shoot(app, "ViewChildActivityPlan-five");

    app.Open(ViewName::ViewParentActivityPlan, app.Profiles().at(0));
    app.WaitFor("1: CREATE ACTIVITY PLAN");
    // Creating a plan takes three steps: children, length, workouts. Continue moves from the first
    // to the second and later submits the whole, while choosing a length already brings up the
    // workouts.
    app.Press("Player 1");
    app.Press("Player 4");
    app.Advance(0.5f);
    Shoot(app, "ViewParentActivityPlan");
    app.Press("Continue");
    app.Advance(0.5f);
    Shoot(app, "ViewParentActivityPlan-length");
    app.Press("Workout Length 15 Minutes");
    app.Press("Squats");
    app.Press("Jumping Jacks");
    app.Advance(0.5f);
    Shoot(app, "ViewParentActivityPlan-workouts");
    app.Press("Continue");
    app.WaitForPopup(PopupName::PopupActivityPlanCreated);
    app.Advance(1);
    Shoot(app, "PopupActivityPlanCreated");
}

TEST(Gallery, WorkoutsAssessment) {
    App app(Family());
    // The current player and the assessed one differ: player 0 is active, and the profile at index
    // 2 is passed as the body.
    app.Become(0).Open(ViewName::ViewFitnessAssessment, app.Profiles().at(2));
    app.WaitForPopup(PopupName::PopupFitnessAssessmentStart);
    app.Advance(1);
    Shoot(app, "PopupFitnessAssessmentStart");
    app.Press("Begin");
    app.Advance(1);
    Shoot(app, "ViewFitnessAssessment");
    // Holds a letter outside ASCII, so the form is also fed that kind of text.
    app.Fill("Name", "Amélie");
    // The first press opens a dropdown and the second picks from its list. The first entry names
    // std::pair because the plain braces after it take their type from it.
    for (const auto& [dropdown, option] : {std::pair{"Gender", "Female"},
                                           {"Birth Month", "5"},
                                           {"Birth Year", "2017"},
                                           {"Birth Day", "14"},
                                           {"Height Feet", "4"},
                                           {"Height Inches", "3"}}) {
        app.Press(dropdown);
        app.Press(option);
    }
    app.Fill("Weight in pounds", "64");
    app.Press("Continue");
    app.Advance(0.5f);
    Shoot(app, "ViewFitnessAssessment-choice");
    app.Press("Push-Ups");
    app.Advance(0.5f);
    Shoot(app, "ViewFitnessAssessment-instructions");
    // The number of instruction steps is left open: the loop turns pages until the Start button
    // turns up.
    while (!app.Find("Start"))
        app.Press("Next Step");
    app.Press("Start");
    app.Advance(12);
    Shoot(app, "ViewFitnessAssessment-timer");
    app.Press("Finish");
    // Not a whole number because of the x, so Next is refused and the form stays. The same field
    // is then filled with 14 and accepted.
    app.Fill("Number of push-ups", "1x");
    app.Press("Next");
    app.Advance(0.5f);
    Shoot(app, "ViewFitnessAssessment-refused");
    app.Fill("Number of push-ups", "14");
    app.Press("Next");
    app.WaitForPopup(PopupName::PopupFitnessAssessmentHealthMonitoring);
    app.Advance(1);
    Shoot(app, "PopupFitnessAssessmentHealthMonitoring");
    // The answers are given in the order the popup asks for them; after the last one the
    // completion popup comes up by itself.
    app.Press("Loves it");
    app.Advance(0.5f);
    Shoot(app, "PopupFitnessAssessmentHealthMonitoring-2");
    app.Press("15 to 30 minutes");
    app.Press("60 minutes");
    app.WaitForPopup(PopupName::PopupFitnessAssessmentComplete);
    app.Advance(1);
    Shoot(app, "PopupFitnessAssessmentComplete");

    app.Open(PopupName::PopupFitnessAssessmentHealthWarning);
    app.Advance(1);
    Shoot(app, "PopupFitnessAssessmentHealthWarning");
    // Closes the health warning first, so that it is not still open when the next popup is
    // requested.
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL);
    app.Advance(1);
    // The body is the first child's record as found in the stored data, not the profile in the
    // running app.
    Mediator::RequestPopup(PopupName::PopupChildAssessmentNotification, {}, app.Stored().parent->ChildData[0]);
    app.WaitForPopup(PopupName::PopupChildAssessmentNotification);
    app.Advance(1);
    Shoot(app, "PopupChildAssessmentNotification");
}

TEST(Gallery, WorkoutsCharts) {
    App app(Family());
    const UserList children = app.Become(0).Profiles();
    app.Open(ViewName::ViewFitnessCharts, ViewFitnessChartsTokenBody{children.at(0), children});
    app.Advance(1.5f);
    Shoot(app, "ViewFitnessCharts");
    // Side by side, one graph at a time.
    if (app.Find("Next Graph")) {
        // This picture is taken only where the layout offers the button, so the set of pictures
        // can differ between layouts.
        app.Press("Next Graph");
        app.Advance(1);
        Shoot(app, "ViewFitnessCharts-plank");
    }
    // The list holds pointers, so clearing the data here also changes what the token below hands
    // to the view.
    children.at(1)->AssessmentData.clear();
    app.Open(ViewName::ViewFitnessCharts, ViewFitnessChartsTokenBody{children.at(1), children});
    app.Advance(1.5f);
    Shoot(app, "ViewFitnessCharts-empty");
}

TEST(Gallery, WorkoutsCheckIn) {
    App app(Family());
    app.Become(0).Open(ViewName::ViewSelfReporting);
    app.Advance(1);
    Shoot(app, "ViewSelfReporting");
    // Skateboarding is pressed only after turning the page, so this step is needed and not just
    // there for the picture.
    app.Press("Next Page");
    app.Advance(1);
    Shoot(app, "ViewSelfReporting-2");
    app.Press("Skateboarding");
    app.WaitForPopup(PopupName::PopupSelfReporting);
    app.Advance(1);
    Shoot(app, "PopupSelfReporting");
    app.Press("Tons!");
    app.Advance(1.5f);
    Shoot(app, "PopupSelfReporting-doubled");
}

} // namespace

} // namespace Quillon::Kinetra
