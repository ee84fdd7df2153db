/*
 * Shows the player's avatar, skill meters and achievements, and leads on to the avatar room and
 * the achievements view. Entering use fills in the progress at once and the avatar after a short
 * delay, then wires the buttons. The two panels are hidden when the settings open or the child
 * leaves, and the mediator brings them back when a popup answers "exit" or the last popup has gone
 * with no view change under way.
 */
#include "frontend/profile/view_my_profile.h"

#include "data/defines.h"
#include "data/user_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/popups/ftux_token.h"
#include "frame/views/view_manager.h"
#include "frame/widgets/accessibility.h"

namespace Quillon::Kinetra {

namespace {

using Defines::AvatarAnimation;

constexpr float AVATAR_DELAY = 0.25f;
constexpr float METER_FILL_SECONDS = 0.75f;

// A number without a path falls back to the first entry of the map, so the map must not be empty.
Sprite RoomBackground(int pSelected) {
    const auto& paths = Defines::BackgroundPaths;
    const auto found = paths.find(static_cast<Defines::AvatarBackground>(pSelected));
    return AssetManager::Instance().GetSprite((found != paths.end() ? found : paths.begin())->second,
                                              BundleType::AvatarRoom);
}

} // namespace

ViewMyProfileMediator::ViewMyProfileMediator(View& pView) : ViewMediatorOf(pView) {
    OnHUDButton(HUDButton::Back, [this] { GetView().LeaveFor(ViewName::ViewHome); });
    OnHUDButton(HUDButton::Settings, [this] {
        GetView().SetPanelsShown(false);
        RequestPopup(PopupName::PopupSettings);
    });
    // The settings' close button answers so, and so do those of the popups that the settings lead to.
    Listen<PopupToken>(Notifications::POPUP_MANAGER_REMOVED, [this](const PopupTokenPtr& pToken) {
        if (pToken->ResponseBody.ValueOr(std::string()) == "exit")
            GetView().SetPanelsShown(true);
    });
    // Escape closes them without an answer: the panels come back too once the last has gone, unless the child leaves.
    Listen(Notifications::POPUP_MANAGER_REMOVED_ALL, [this] {
        if (const ViewManager* views = Scene::FindComponent<ViewManager>(); views && !views->IsChanging())
            GetView().SetPanelsShown(true);
    });
}

void ViewMyProfile::OnEnterUse() {
    UserProxy& user = *Mediator::GetUserProxy();
    _background->SetSprite(RoomBackground(user.CurrentSelectedBackground()));
    // Kept hidden until SetAvatar has given it an appearance, so no unset avatar shows during the
    // delay.
    _avatarRenderer->SetActive(false);
    Tweens().DelayedCall(AVATAR_DELAY, [this] { SetAvatar(); });
    ShowProgress(user);

    _avatarEasterEggButton->OnClick.Add(Use(), [this] { PlayRandomTrick(); });
    // The trick button is switched off for keyboard users, and the links made in LinkButtons leave
    // it out.
    _avatarEasterEggButton->SetActive(!AccessibilityHighlightControl::UsingKeyboard());
    Wire(_editAvatarButton, "Edit Avatar", [this] { LeaveFor(ViewName::ViewAvatarRoom); });
    Wire(_viewAllAchievementsButton, "Achievements", [this] { LeaveFor(ViewName::ViewAchievements); });
    // A press on the area raises the button's own click, so both share the handler wired above.
    _viewAllAchievementsArea->OnPointerUp.Add(Use(), [this](Vec2) { _viewAllAchievementsButton->OnClick(); });
    FollowOrientation([this](DeviceOrientation pOrientation) { LinkButtons(pOrientation); });

    if (!user.HasSeenFtux())
        Mediator::RequestPopup(std::make_shared<PopupFTUX_Token>(
            PopupName::PopupFtux_ViewMyProfile, [] { Mediator::RequestLoadView(ViewName::ViewAvatarRoom); }));
}

void ViewMyProfile::ShowProgress(UserProxy& pUser) {
    // The strength skill is passed under the name Endurance; the other two keep their names.
    const auto show = [](SkillMeter& pMeter, std::string_view pName, Skill pSkill) {
        pMeter.SetInfo(pSkill.Progress, pName, pSkill.Level, 0, METER_FILL_SECONDS, false);
    };
    const UserSkills skills = pUser.Skills();
    show(*_speedMeter, "Speed", skills.Speed);
    show(*_balanceMeter, "Balance", skills.Balance);
    show(*_strengthMeter, "Endurance", skills.Strength);

    _stepsAchievementItem->SetAchievement(Defines::Achievements::StepsTaken, pUser, true);
    _workoutsAchievementItem->SetAchievement(Defines::Achievements::WorkoutsCompleted, pUser, true);
    _playPointsAchievementItem->SetAchievement(Defines::Achievements::KINETRAPointsEarned, pUser, true);
    // Either kind of new reward is enough to show the icon.
    _notificationIcon->SetActive(!pUser.GetNewOutfits().empty() || !pUser.GetNewCelebrations().empty());
}

void ViewMyProfile::SetAvatar() {
    _avatarRenderer->SetAppearance(Mediator::GetUserProxy()->GetUserAppearance());
    _avatarRenderer->SetActive(true);
    // Asked for after the renderer is active; when there is none, the appearance is still set and
    // the animations are skipped.
    if (AvatarAnimationController* controller = _avatarRenderer->AnimationController()) {
        using enum AvatarAnimation;
        controller->SetAnimationsToPlay({BackFlip, LookAround, Airplane, NewLook}, true);
        controller->SetAvatarCustom(*_avatarRenderer, true);
    }
}

void ViewMyProfile::PlayRandomTrick() {
    if (AvatarAnimationController* controller = _avatarRenderer->AnimationController())
        controller->ForceAnimation(Random::Pick(Defines::AvatarTricks), true);
}

// The targets run up, down, left, right. Portrait treats achievements as lying below the edit
// button, landscape as lying to its right: from edit, down reaches achievements in the first and
// right does in the second.
void ViewMyProfile::LinkButtons(DeviceOrientation pOrientation) {
    const Handle<Selectable> back = TopBar::Get().BackButton, settings = TopBar::Get().SettingsButton;
    const Handle<Selectable> edit = _editAvatarButton, achievements = _viewAllAchievementsButton;
    SetExplicitNavigation(back, {}, edit, {}, settings);
    if (pOrientation == DeviceOrientation::Portrait) {
        SetExplicitNavigation(edit, {}, achievements, back, settings);
        SetExplicitNavigation(achievements, edit, {}, {}, {});
        SetExplicitNavigation(settings, {}, edit, back, {});
    } else {
        SetExplicitNavigation(edit, back, {}, {}, achievements);
        SetExplicitNavigation(achievements, settings, {}, edit, settings);
        SetExplicitNavigation(settings, {}, achievements, back, {});
    }
}

void ViewMyProfile::SetPanelsShown(bool pShown) {
    _skillPanel->SetActive(pShown);
    _achievementPanel->SetActive(pShown);
}

// The panels go before the view is requested, and the mediator does not bring them back while a
// view change is under way.
void ViewMyProfile::LeaveFor(ViewName pView) {
    SetPanelsShown(false);
    Mediator::RequestLoadView(pView);
}

} // namespace Quillon::Kinetra
