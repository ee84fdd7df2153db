#pragma once

#include "data/define_keys.h"
#include "engine/scene/component.h"

namespace Quillon::Kinetra {

class AvatarAnimatorEvents;
class AvatarRenderer;

/// Keeps an avatar alive: whenever a clip ends it plays a random animation of a list, or an idle gap. It goes with
/// its costume, so set it up again after every SetAppearance.
class AvatarAnimationController final : public Component {
public:
    explicit AvatarAnimationController(bool pAutoPlay = false) : _autoPlay(pAutoPlay) {}

    void SetAnimationsToPlay(std::vector<Defines::AvatarAnimation> pAnimations, bool pIdleBetween);
    /// Without auto-play, the list starts when the present clip ends.
    void SetAvatarCustom(AvatarRenderer& pRenderer, bool pDontAutoPlay);
    void ForceAnimation(Defines::AvatarAnimation pAnimation, bool pIdleAfterAnimation);
    void PlayNextAnimation();

private:
    void OnSetAnimationCompleted();
    void Play(Defines::AvatarAnimation pAnimation);

    bool _autoPlay;
    Handle<AvatarRenderer> _avatarRenderer;
    Handle<AvatarAnimatorEvents> _animatorEvents;
    std::vector<Defines::AvatarAnimation> _animationsToPlay;
    bool _isPlayingIdleBetween = false;
    bool _idleBetween = false;
};

} // namespace Quillon::Kinetra
