#pragma once

#include "frontend/home/view_home.h"
#include "support/app.h"

namespace Quillon::Kinetra {

/// Waits for the home screen and drops its greeting, which by chance might be a question that gets in the way.
inline void SkipGreeting(App& pApp) {
    pApp.WaitForView(ViewName::ViewHome);
    pApp.AdvanceUntil([] { return TweenFactory::IsTweening(ViewHomeMediator::TWEEN_ID_HOMEBUTTONS); });
    TweenFactory::Kill(ViewHomeMediator::TWEEN_ID_HOMEBUTTONS);
}

} // namespace Quillon::Kinetra
