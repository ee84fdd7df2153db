#include "frame/views/view.h"

namespace Quillon::Kinetra {

ViewMediator::ViewMediator(View& pView) : Mediator(Facade::UniqueMediatorName(typeid(pView)), pView), _view(pView) {}

void ViewMediator::NotifyViewAnimateInComplete() {
    SendNotification(Notifications::VIEW_MANAGER_VIEW_ANIMATE_IN_COMPLETE, _view.Token());
}

void ViewMediator::NotifyViewReady() {
    SendNotification(Notifications::VIEW_MANAGER_VIEW_READY, _view.Token());
}

void ViewMediator::NotifyViewAnimateOutComplete() {
    SendNotification(Notifications::VIEW_MANAGER_VIEW_ANIMATE_OUT_COMPLETE, _view.Token());
}

void ViewMediator::OnHUDButton(HUDButton pButton, Action pAction) {
    Listen<HUDButton>(Notifications::PERSISTENT_HUD_BUTTON_CLICKED,
                      [pButton, action = std::move(pAction)](HUDButton pPressed) {
                          if (pPressed == pButton)
                              action();
                      });
}

void View::ExitStasis(ViewTokenPtr pToken) {
    _token = std::move(pToken);
    TopBar::Get().ResetNavigation();
    Selection::OnKeyboardModeEntered().Add(Use(), [this] { KeyboardAccessGranted(); });
    BeginUse(CreateMediator());
    if (IsReadyAtOnce() && _token->GetTransitionOption() == ViewToken::TransitionOption::InterstitialOverlay)
        NotifyViewReady();
}

} // namespace Quillon::Kinetra
