#pragma once

#include "engine/input/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "frame/bus/mediator.h"
#include "frame/constants.h"
#include "frame/orientation.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

/// What views and popups share. A screen is made once (OnCreated) and then goes in and out of use; while in use it
/// has a token and a registered mediator. Both stay readable afterwards, so code may go on after closing its screen.
class ScreenBase : public Component {
public:
    bool IsInUse() const { return _inUse; }
    /// The owner of whatever must end when the screen leaves use: subscriptions, routines, callbacks.
    const Owner& Use() const { return _use; }
    /// Makes tweens and delayed calls that end when the screen leaves use.
    TweenFactory Tweens() const { return TweenFactory(_use); }
    void SetInteractionsEnabled(bool pEnabled) { Object().SetInteractable(pEnabled); }

    /// Leaves use. For the managers.
    virtual void EnterStasis();
    Event<> OnEnterStasis;

protected:
    /// The token and the mediator are there: fill the screen and wire its buttons.
    virtual void OnEnterUse() {}
    /// The mediator is still registered. Tweens and all else under Use end by themselves.
    virtual void OnLeaveUse() {}

    /// For this use, a press plays the click, says "<name> Button Pressed" (unless empty) and runs the action.
    void Wire(const Handle<Button>& pButton, std::string pSpokenName, Action pAction);
    /// Calls the handler now, and whenever the screen turns during this use.
    void FollowOrientation(const std::function<void(DeviceOrientation)>& pHandler);

    /// Registers the mediator and runs OnEnterUse.
    void BeginUse(std::shared_ptr<Mediator> pMediator);
    /// Throws before the first use.
    Mediator& AnyMediator() const;

private:
    Scope _use;
    std::shared_ptr<Mediator> _mediator;
    bool _inUse = false;
};

} // namespace Quillon::Kinetra
