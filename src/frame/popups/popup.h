#pragma once

#include "engine/input/input.h"
#include "frame/popups/popup_blackout.h"
#include "frame/screen_base.h"

namespace Quillon::Kinetra {

class Popup;

/// The mediator of one popup, for as long as it is open.
class PopupMediator : public Mediator {
public:
    explicit PopupMediator(Popup& pPopup);

    Popup& GetPopup() const { return _popup; }

    /// Closes the popup without an answer.
    void RequestClose();
    void NotifyPopupAnimateInComplete();
    void NotifyPopupAnimateOutComplete();

private:
    Popup& _popup;
};

/// A dialog above the view: the component on the root of its template. It is written like a View, with PopupOf and
/// PopupMediatorOf. While open it is modal and holds the focus, and a part named "panel" pops in.
///
/// Escape closes it through RequestClose, so without an answer unless the popup's RequestClose gives one.
class Popup : public ScreenBase {
public:
    const PopupTokenPtr& Token() const { return _token; }
    /// Null if the token is of another kind.
    template <class T>
    std::shared_ptr<T> TokenAs() const {
        return std::dynamic_pointer_cast<T>(_token);
    }
    PopupName Name() const { return _token ? _token->GetPopupName() : PopupName::NONE; }
    const Handle<PopupBlackout>& Blackout() const { return _blackout; }
    PopupMediator& GetMediator() const { return static_cast<PopupMediator&>(AnyMediator()); }

    /// Gives the requester the answer, then closes. Only the first answer counts.
    void Answer(Body pResponse = {});
    /// Closes without an answer. Only the first request counts.
    virtual void RequestClose();
    bool IsClosing() const { return _closing; }

    // For the popup manager.
    void ExitStasis(PopupTokenPtr pToken, PopupBlackout& pBlackout);
    void EnterStasis() override;
    void Present();
    void Dismiss();

protected:
    virtual std::shared_ptr<PopupMediator> CreateMediator() { return std::make_shared<PopupMediator>(*this); }

    /// Overrides end by calling the matching On...Complete; meanwhile the popup cannot be used.
    virtual void AnimateIn();
    virtual void AnimateOut() { OnAnimateOutComplete(); }
    virtual void OnAnimateInComplete();
    virtual void OnAnimateOutComplete() { GetMediator().NotifyPopupAnimateOutComplete(); }

    /// Hears the external keyboard until the popup begins to close.
    virtual void HandleExternalInput(KeyCode pKey);
    /// Runs the requester's callback, unless that has been done, and leaves the popup open.
    void SendResponse();

private:
    void TakeFocus();
    void CreateButtonOutside();

    PopupTokenPtr _token;
    Handle<PopupBlackout> _blackout;
    Handle<Button> _buttonOutside;
    Handle<SceneObject> _focusBefore;
    bool _entered = false;
    bool _answered = false;
    bool _closing = false;
    bool _dismissed = false;
};

/// A popup whose requester goes on however it closes: Escape and a touch outside answer too, with no ResponseBody.
class AnsweringPopup : public Popup {
public:
    void RequestClose() override;
};

/// A popup with a mediator class of its own, which is defined before it.
template <class TMediator, class TBase = Popup>
class PopupOf : public TBase {
public:
    using TBase::TBase;
    TMediator& GetMediator() const { return static_cast<TMediator&>(this->AnyMediator()); }

protected:
    std::shared_ptr<PopupMediator> CreateMediator() override { return std::make_shared<TMediator>(*this); }
};

/// A mediator that knows its popup's class, which need only be declared before it.
template <class TPopup, class TBase = PopupMediator>
class PopupMediatorOf : public TBase {
public:
    using TBase::TBase;
    TPopup& GetPopup() const { return static_cast<TPopup&>(PopupMediator::GetPopup()); }
};

} // namespace Quillon::Kinetra
