/*
 * Moves, turns and dresses one avatar of the room. The three places it can go all pass through
 * WalkTo, which slides the carrier and turns the figure at the same time. The callers hang what
 * must wait for arrival on the tween it returns.
 */
#include "avatar/room/room_avatar.h"

namespace Quillon::Kinetra {
namespace {

using enum Defines::AvatarAnimation;

constexpr float AVATAR_TWEEN_TIME = 0.3f;

} // namespace

void RoomAvatar::OnCreated() {
    _turntable = _renderer->Mount().AddComponent<AvatarDragControl>();
    _button->OnClick.Add(*this, [this] { OnPressed(); });
    _carrier->SetActive(false);
}

void RoomAvatar::Dress(AvatarAppearance pAppearance) {
    pAppearance.Gender = Gender();
    _renderer->SetAppearance(pAppearance);
    // This runs on every dressing, so a caller that wants the avatar still must turn the ambient
    // animations off afterwards.
    SetAmbientAnimations(true);
    if (auto* controller = _renderer->AnimationController())
        controller->SetAvatarCustom(*_renderer, true);
}

void RoomAvatar::SetAmbientAnimations(bool pOn) {
    if (auto* controller = _renderer->AnimationController())
        controller->SetAnimationsToPlay(pOn ? std::vector{BackFlip, LookAround, Airplane, NewLook} : std::vector{Idle},
                                        pOn);
}

void RoomAvatar::Perform(Defines::AvatarAnimation pAnimation) {
    if (auto* controller = _renderer->AnimationController())
        controller->ForceAnimation(pAnimation, true);
}

void RoomAvatar::TakeTheStage() {
    _choosing = false;
    _carrier->SetActive(true);
    _button->SetInteractable(true);
    WalkTo(nullptr, 0);
}

void RoomAvatar::StandForChoice() {
    _choosing = true;
    _carrier->SetActive(true);
    // An avatar coming from off screen had its button turned off by Leave and gets it back on
    // arrival. One coming from the stage keeps a live button throughout.
    WalkTo(_choiceMarker, _choiceYaw).OnComplete([this] { _button->SetInteractable(true); });
}

void RoomAvatar::Leave() {
    _choosing = false;
    _button->SetInteractable(false);
    WalkTo(_offscreenMarker, _choiceYaw).OnComplete([this] { _carrier->SetActive(false); });
}

Tween RoomAvatar::WalkTo(const ObjectRef& pMarker, float pYaw) {
    // Both tweens belong to this scope. Without the reset, an unfinished Leave could still hide
    // the carrier after TakeTheStage had shown it.
    _movement.Reset();
    _turntable->StopSpinning();
    const TweenFactory tweens(_movement);
    const Quat from = _turntable->Object().LocalRotation();
    tweens.Value(0, 1, AVATAR_TWEEN_TIME, [this, from, pYaw](float pShare) {
        _turntable->Object().SetLocalRotation(Quat::Slerp(from, Quat::Euler({0, pYaw, 0}), pShare));
    });
    return tweens.MoveTo(_carrier, pMarker, AVATAR_TWEEN_TIME);
}

} // namespace Quillon::Kinetra
