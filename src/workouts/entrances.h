#pragma once

#include "engine/input/screen_reader.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Shows the object, growing it from nothing.
inline Tween PopIn(const TweenFactory& pTweens, const ObjectRef& pObject, float pSeconds, float pDelay = 0) {
    pObject->SetLocalScale(0);
    pObject->SetActive(true);
    return pTweens.Scale(pObject, 1, pSeconds).Ease(Ease::OutBack).Delay(pDelay);
}

/// Leads the keyboard and the screen reader to what has just appeared. A finger needs no leading.
inline void OfferFocus(Selectable& pControl) {
    if (Selection::KeyboardMode() || ScreenReader::IsEnabled())
        pControl.Select();
}

} // namespace Quillon::Kinetra
