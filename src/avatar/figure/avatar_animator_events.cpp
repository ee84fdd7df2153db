/*
 * Listens to the Animator on its own object, adding one if there is none, and passes on clip ends
 * and footsteps.
 */
#include "avatar/figure/avatar_animator_events.h"

#include "engine/world/animator.h"

namespace Quillon::Kinetra {

void AvatarAnimatorEvents::OnCreated() {
    Animator& animator = Object().GetOrAddComponent<Animator>();
    animator.OnClipEnd.Add(*this, [this] { OnAnimationDonePlaying(); });
    animator.OnEvent.Add(*this, [this](const std::string& pName) {
        if (pName == "OnAnimationFootstep")
            OnFootstep();
    });
}

} // namespace Quillon::Kinetra
