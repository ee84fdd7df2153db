#pragma once

#include "avatar/figure/avatar_animation_controller.h"
#include "avatar/figure/avatar_animator_events.h"
#include "data/avatar_appearance.h"
#include "engine/world/animator.h"
#include "engine/world/model.h"
#include "frame/constants.h"

namespace Quillon::Kinetra {

/// Turns an appearance into a costume and drives it. It goes on a 3D object, or on the Avatar part of a template:
///     Bound<AvatarRenderer> _avatarRenderer{this, "avatar"};
/// The figure is about two units tall, stands on the origin and faces +z.
class AvatarRenderer final : public Component {
public:
    static constexpr std::string_view TWEEN_ID_ANIMATE_AVATAR = "TWEEN_ID_ANIMATE_AVATAR";

    /// Destroys every child of Mount(), and with the old costume its animator, events and controller.
    void SetAppearance(const AvatarAppearance& pAppearance);
    void Rebuild();
    void SetTeam(const TeamDataPtr& pTeam);
    void SetExpression(int pCell);
    void SetSkinTone(Color pColor);
    void SetHairColor(Color pColor);

    void PlayAnimation(Defines::AvatarAnimation pAnimation, int pExpression);
    void SetIdle();
    // Times run from 0 to 1.
    void SetPose(float pTime, int pExpression);
    /// A still frame, which holds until SetIdle or PlayAnimation.
    void SetWorkoutPose(Defines::AvatarAnimation pAnimation, float pTime, int pExpression);
    void SetCelebrationPose(std::string_view pStateName, float pTime, int pExpression);

    /// Goes from one speed to the other in a second; with pLoop, back and forth for ever. (0, 0) freezes the figure.
    void SetAnimationSpeed(float pStartSpeed, float pEndSpeed, bool pLoop, std::string_view pAvatarID);
    void PauseAnimation(std::string_view pAvatarID);
    void UnpauseAnimation(std::string_view pAvatarID);
    void KillAnimation(std::string_view pAvatarID);

    /// The template's name, such as "Zombie_Boy".
    const std::string& Outfit() const { return _outfit; }
    void SetOutfit(std::string pOutfit) { _outfit = std::move(pOutfit); }
    /// The 3D object that carries the costume. Turn or move this one.
    SceneObject& Mount() const { return *_mount; }

    // These are null while there is no costume.
    /// Outfit, hair and skin.
    std::array<Material*, 3> GetAvatarMaterials() const;
    Model* Costume() const { return _costume.Get(); }
    Animator* GetAnimator() const { return _animator.Get(); }
    AvatarAnimatorEvents* AnimatorEvents() const { return _animatorEvents.Get(); }
    AvatarAnimationController* AnimationController() const;

protected:
    void OnCreated() override;

private:
    Material* Part(std::string_view pName) const;
    void Paint(std::initializer_list<std::string_view> pParts, std::string_view pProperty, Color pColor) const;
    void SetLogo(const std::string& pAbbreviation) const;
    bool HasAnimator(std::string_view pPurpose) const;
    void SetRunning(bool pRunning);

    std::string _outfit;
    Handle<SceneObject> _mount;
    Handle<Model> _costume;
    Handle<Animator> _animator;
    Handle<AvatarAnimatorEvents> _animatorEvents;
};

} // namespace Quillon::Kinetra
