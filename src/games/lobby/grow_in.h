#pragma once

#include "engine/tween/tweens.h"

namespace Quillon::Kinetra {

/// Shrinks something to nothing now, and has it pop up to its full size after the delay.
inline Tween GrowIn(const TweenFactory& pTweens, const ObjectRef& pTarget, float pDelay, float pSeconds = 0.35f) {
    pTarget->SetLocalScale(0);
    return pTweens.Scale(pTarget, 1, pSeconds).Ease(Ease::OutBack).Delay(pDelay);
}

} // namespace Quillon::Kinetra
