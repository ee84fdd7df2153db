/*
 * Enters the popups, the views and the host-driven points bar in Templates under string names,
 * including the coach's and the age gate's, which live in folders of their own.
 */
#include "frontend/rewards/module.h"

#include "frontend/age_gate/popup_age_gate.h"
#include "frontend/coach/popup_question.h"
#include "frontend/coach/view_coach.h"
#include "frontend/rewards/popup_already_claimed.h"
#include "frontend/rewards/popup_loot_box.h"
#include "frontend/rewards/progress_bar_pop_up.h"
#include "frontend/rewards/view_achievements.h"
#include "frontend/rewards/view_pocket_reward.h"

namespace Quillon::Kinetra {

void RegisterRewards() {
    // The string is a key of its own, not derived from the type, so renaming a class leaves its
    // key as it was.
    Templates::Register<PopupLootBox>("PopupLootBox");
    Templates::Register<ProgressBarPopUp>("ProgressBarPopUp");
    Templates::Register<ViewPocketReward>("ViewPocketReward");
    Templates::Register<PopupAlreadyClaimed>("PopupAlreadyClaimed");
    Templates::Register<ViewAchievements>("ViewAchievements");
    Templates::Register<PopupQuestion>("PopupQuestion");
    Templates::Register<ViewCoach>("ViewCoach");
    Templates::Register<PopupAgeGate>("PopupAgeGate");
    Templates::Register<PopupAgeGateDenied>("PopupAgeGateDenied");
}

} // namespace Quillon::Kinetra
