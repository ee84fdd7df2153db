/*
 * Fills the pages with a card for each workout and, when a finished workout sent its result along,
 * ticks that card and pays the points. The incoming token and the one that GoToWorkout sends are
 * of the same type, so request and result travel in different fields of it.
 */
#include "workouts/menu/view_workouts_menu.h"

#include "data/user_proxy.h"
#include "shared/workouts/daily_workout_manager.h"
#include "shared/workouts/view_workouts_menu_button.h"
#include "shared/workouts/workout_catalog.h"
#include "shared/workouts/workout_tokens.h"

namespace Quillon::Kinetra {
namespace {

void GoToWorkout(Defines::Workouts pWorkout, bool pIsDailyWorkout) {
    const auto token = std::make_shared<ViewWorkoutToken>(ViewName::ViewWorkout);
    token->workout = pWorkout;
    token->isBonusWorkout = pIsDailyWorkout;
    Mediator::RequestLoadView(token);
}

} // namespace

void ViewWorkoutsMenu::OnEnterUse() {
    const auto result = TokenAs<ViewWorkoutToken>();
    // A tick needs both points and completion; the payment further down asks for a result alone.
    const bool completedOne = result && result->workoutPointsEarned > 0 && result->completedWorkout;

    const Defines::Workouts daily = DailyWorkoutManager::GetDailyWorkoutIndex();
    auto workouts = AllWorkouts();
    // Moves the day's workout to the front and leaves the rest in order: A, B, C with C for the
    // day becomes C, A, B.
    std::ranges::stable_partition(workouts, [daily](Defines::Workouts pWorkout) { return pWorkout == daily; });
    for (const Defines::Workouts workout : workouts) {
        auto& button = ViewWorkoutsMenuButton::Create(_pages);
        button.Setup(workout, GoToWorkout, workout == daily, false);
        if (completedOne && workout == result->workout)
            button.SetCompleted();
        _pages->Add(button);
    }
    // The first card can change with the page, so the links from the top bar are set again each
    // time.
    _pages->OnPageShown.Add(Use(), [this] { LinkTopBar(); });
    LinkTopBar();

    _award->Initialize(*this);
    if (result) {
        const bool noticeIsWaiting = Mediator::GetUserProxy()->HasNotificationAvailable();
        _award->Award(result->workoutPointsEarned,
                      noticeIsWaiting ? PointsAward::When::AfterNotice : PointsAward::When::AtOnce);
    }
}

void ViewWorkoutsMenu::LinkTopBar() {
    const TopBar& bar = TopBar::Get();
    const Handle<Selectable> first = _pages->FirstCard()->GetComponent<Selectable>();
    SetExplicitNavigation(bar.BackButton, nullptr, first, nullptr, bar.SettingsButton);
    SetExplicitNavigation(bar.SettingsButton, nullptr, first, bar.BackButton, nullptr);
}

} // namespace Quillon::Kinetra
