/*
 * Keeps an avatar moving by starting another animation whenever its animator reports that one has
 * ended. The next is picked at random from a list, with the idle in between if asked for. The list
 * can be set before or after the renderer, but nothing follows on until a renderer with animator
 * events is given.
 */
#include "avatar/figure/avatar_animation_controller.h"

#include "avatar/figure/avatar_renderer.h"
#include "data/defines.h"
#include "engine/core/random.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

void AvatarAnimationController::SetAnimationsToPlay(std::vector<Defines::AvatarAnimation> pAnimations,
                                                    bool pIdleBetween) {
    _animationsToPlay = std::move(pAnimations);
    // Starts as if an idle had just played, so the next completion picks from the list.
    _idleBetween = _isPlayingIdleBetween = pIdleBetween;
}

void AvatarAnimationController::SetAvatarCustom(AvatarRenderer& pRenderer, bool pDontAutoPlay) {
    // Lets go of the former avatar, whose completions would otherwise still drive this controller.
    if (_animatorEvents)
        _animatorEvents->OnAnimationDonePlaying.Remove(*this);
    _avatarRenderer = pRenderer;
    _animatorEvents = pRenderer.AnimatorEvents();
    if (!_animatorEvents)
        return RDebug::LogError("Can not find AnimatorEvents to subscribe events. No OnComplete will be captured.");
    if (!_animatorEvents->OnAnimationDonePlaying.HasListeners())
        _animatorEvents->OnAnimationDonePlaying.Add(*this, [this] { OnSetAnimationCompleted(); });
    if (_autoPlay && !pDontAutoPlay) {
        _isPlayingIdleBetween = false;
        PlayNextAnimation();
    }
}

void AvatarAnimationController::ForceAnimation(Defines::AvatarAnimation pAnimation, bool pIdleAfterAnimation) {
    Play(pAnimation);
    _idleBetween = pIdleAfterAnimation;
}

void AvatarAnimationController::PlayNextAnimation() {
    if (!_animationsToPlay.empty())
        Play(Random::Pick(_animationsToPlay));
}

// With idling on and a filled list the two alternate: after an animation the flag turns true and
// the idle plays, after the idle it turns false and the list is used.
void AvatarAnimationController::OnSetAnimationCompleted() {
    // With no list there is nothing but the idle to go back to.
    _isPlayingIdleBetween = _idleBetween && (!_isPlayingIdleBetween || _animationsToPlay.empty());
    if (_isPlayingIdleBetween)
        Play(Defines::AvatarAnimation::Idle);
    else
        PlayNextAnimation();
}

void AvatarAnimationController::Play(Defines::AvatarAnimation pAnimation) {
    const auto expression = Defines::AvatarAnimationExpression.find(pAnimation);
    // An animation without an expression in the table is not played.
    if (_avatarRenderer && expression != Defines::AvatarAnimationExpression.end())
        _avatarRenderer->PlayAnimation(pAnimation, expression->second);
}

} // namespace Quillon::Kinetra
