/*
 * Declares the profile page and its mediator, two classes that refer to each other through their
 * template arguments. The page's parts are Bound members, each constructed with the view itself
 * and the name it is bound under. Other code can reach SetPanelsShown and LeaveFor; the steps that
 * build the page are private.
 */
#pragma once

#include "avatar/figure/avatar_renderer.h"
#include "frame/views/view.h"
#include "shared/achievement_item.h"
#include "shared/skills/skill_meter.h"

namespace Quillon::Kinetra {

// Declared ahead because the mediator's base takes the view as a template argument, while the
// view's base takes the mediator.
class ViewMyProfile;

class ViewMyProfileMediator final : public ViewMediatorOf<ViewMyProfile> {
public:
    explicit ViewMyProfileMediator(View& pView);
};

/// The child's own page: the avatar in its room, the three skills and three of the achievements.
class ViewMyProfile final : public ViewOf<ViewMyProfileMediator> {
public:
    void SetPanelsShown(bool pShown);
    void LeaveFor(ViewName pView);

private:
    void OnEnterUse() override;
    void ShowProgress(UserProxy& pUser);
    void SetAvatar();
    void PlayRandomTrick();
    void LinkButtons(DeviceOrientation pOrientation);

    Bound<AvatarRenderer> _avatarRenderer{this, "avatar"};
    Bound<Image> _background{this, "background"};
    Bound<Button> _avatarEasterEggButton{this, "avatarEasterEggButton"};
    Bound<Button> _editAvatarButton{this, "editAvatarButton"};
    Bound<Button> _viewAllAchievementsButton{this, "viewAllAchievementsButton"};
    Bound<Selectable> _viewAllAchievementsArea{this, "viewAllAchievementsArea"};
    Bound<SceneObject> _skillPanel{this, "skillPanel"};
    Bound<SceneObject> _achievementPanel{this, "achievementPanel"};
    Bound<SkillMeter> _speedMeter{this, "speedMeter"};
    Bound<SkillMeter> _balanceMeter{this, "balanceMeter"};
    Bound<SkillMeter> _strengthMeter{this, "strengthMeter"};
    Bound<AchievementItem> _stepsAchievementItem{this, "stepsAchievement"};
    Bound<AchievementItem> _workoutsAchievementItem{this, "workoutsAchievement"};
    Bound<AchievementItem> _playPointsAchievementItem{this, "playPointsAchievement"};
    // The bound name differs from the member's here, so search for newItemsBadge to find the part.
    Bound<SceneObject> _notificationIcon{this, "newItemsBadge"};
};

} // namespace Quillon::Kinetra
