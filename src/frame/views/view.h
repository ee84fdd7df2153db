#pragma once

#include "frame/screen_base.h"
#include "frame/top_bar.h"

namespace Quillon::Kinetra {

class View;

/// The mediator of one view, for one use.
class ViewMediator : public Mediator {
public:
    explicit ViewMediator(View& pView);

    View& GetView() const { return _view; }

    virtual void NotifyViewAnimateInComplete();
    void NotifyViewReady();
    void NotifyViewAnimateOutComplete();

protected:
    /// For the constructor: what a button of the top bar does on this view.
    void OnHUDButton(HUDButton pButton, Action pAction);

private:
    View& _view;
};

/// A full-screen view: the component on the root of its template. One is shown at a time.
///
///     class ViewHome;
///     class ViewHomeMediator final : public ViewMediatorOf<ViewHome> {
///     public:
///         explicit ViewHomeMediator(View& pView) : ViewMediatorOf(pView) { OnHUDButton(HUDButton::Back, ...); }
///     };
///     class ViewHome final : public ViewOf<ViewHomeMediator> {
///         void OnEnterUse() override { Wire(_playButton, "Play", [this] { GetMediator().Play(); }); }
///         Bound<Button> _playButton{this, "playButton"};
///     };
///
/// A view whose mediator would add nothing derives from View itself.
class View : public ScreenBase {
public:
    const ViewTokenPtr& Token() const { return _token; }
    /// Null if the token is of another kind.
    template <class T>
    std::shared_ptr<T> TokenAs() const {
        return std::dynamic_pointer_cast<T>(_token);
    }
    ViewName Name() const { return _token ? _token->GetViewName() : ViewName::NONE; }
    ViewMediator& GetMediator() const { return static_cast<ViewMediator&>(AnyMediator()); }

    /// Enters use. For the view manager.
    void ExitStasis(ViewTokenPtr pToken);
    /// What the screen reader calls a view as it comes, if it has a name of its own.
    static std::string_view SpokenNameOf(ViewName pView);

    /// Behind the overlay nobody calls AnimateIn: a view with an entrance has its mediator start it on
    /// INTERSTITIAL_ANIMATE_OUT_COMPLETE. Overrides end by calling the matching On...Complete.
    virtual void AnimateIn() { OnAnimateInComplete(); }
    virtual void AnimateOut() { OnAnimateOutComplete(); }
    /// Lets the overlay leave.
    void NotifyViewReady() { GetMediator().NotifyViewReady(); }
    /// The first key of the run was pressed while this view was in use.
    virtual void KeyboardAccessGranted() {}

protected:
    virtual std::shared_ptr<ViewMediator> CreateMediator() { return std::make_shared<ViewMediator>(*this); }
    /// Names the screen for the screen reader by the title that it shows now, where that is not the view's own name.
    void NameScreen(std::string_view pName);
    /// A view that must load something first answers false, and calls NotifyViewReady itself.
    virtual bool IsReadyAtOnce() const { return true; }
    virtual void OnAnimateInComplete() { GetMediator().NotifyViewAnimateInComplete(); }
    virtual void OnAnimateOutComplete() { GetMediator().NotifyViewAnimateOutComplete(); }

private:
    ViewTokenPtr _token;
};

/// A view with a mediator class of its own, which is defined before it.
template <class TMediator, class TBase = View>
class ViewOf : public TBase {
public:
    using TBase::TBase;
    TMediator& GetMediator() const { return static_cast<TMediator&>(this->AnyMediator()); }

protected:
    std::shared_ptr<ViewMediator> CreateMediator() override { return std::make_shared<TMediator>(*this); }
};

/// A mediator that knows its view's class, which need only be declared before it.
template <class TView, class TBase = ViewMediator>
class ViewMediatorOf : public TBase {
public:
    using TBase::TBase;
    TView& GetView() const { return static_cast<TView&>(ViewMediator::GetView()); }
};

} // namespace Quillon::Kinetra
