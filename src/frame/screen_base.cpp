/*
 * Takes a screen through one use after another: BeginUse registers the mediator and runs
 * OnEnterUse, and EnterStasis undoes this in reverse and ends whatever hangs on the scope of that
 * use.
 */
#include "frame/screen_base.h"

namespace Quillon::Kinetra {

void ScreenBase::BeginUse(std::shared_ptr<Mediator> pMediator) {
    _inUse = true;
    SetInteractionsEnabled(true);
    _mediator = std::move(pMediator);
    // A fault in one screen must not leave its manager half-way through a change.
    Log::Guarded([this] {
        Facade::RegisterMediator(_mediator);
        OnEnterUse();
    });
}

void ScreenBase::EnterStasis() {
    // The flag is cleared first, so a second call, or one made from OnLeaveUse, returns at once.
    if (!std::exchange(_inUse, false))
        return;
    // Guarded, so that the mediator is removed and the scope reset even if the hook throws.
    Log::Guarded([this] { OnLeaveUse(); });
    _mediator->RemoveFromFacade();
    _use.Reset();
    OnEnterStasis();
}

Mediator& ScreenBase::AnyMediator() const {
    if (!_mediator)
        throw std::logic_error(Object().Name() + " has no mediator before it enters use");
    return *_mediator;
}

void ScreenBase::Wire(const Handle<Button>& pButton, std::string pSpokenName, Action pAction) {
    WireButton(_use, pButton, std::move(pSpokenName), std::move(pAction));
}

void ScreenBase::FollowOrientation(const std::function<void(DeviceOrientation)>& pHandler) {
    OrientationManager::OrientationChanged().Add(_use, pHandler);
    pHandler(OrientationManager::Orientation());
}

} // namespace Quillon::Kinetra
