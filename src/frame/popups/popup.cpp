/*
 * Takes a popup through one use: ExitStasis sets it up, Present brings it in, Dismiss sends it out
 * and EnterStasis gives back the focus. Closing is a round trip, as RequestClose only notifies,
 * the manager answers with Dismiss, and the end of AnimateOut notifies the manager again. Popups
 * are reused, so ExitStasis resets the flags that hold each step to once per use.
 */
#include "frame/popups/popup.h"

#include "frame/hooks.h"

namespace Quillon::Kinetra {

namespace {

constexpr float POP_IN_START_SCALE = 0.8f;
constexpr float POP_IN_SECONDS = 0.25f;

} // namespace

PopupMediator::PopupMediator(Popup& pPopup)
    : Mediator(Facade::UniqueMediatorName(typeid(pPopup)), pPopup), _popup(pPopup) {}

void PopupMediator::RequestClose() {
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUP, _popup.Token());
}

void PopupMediator::NotifyPopupAnimateInComplete() {
    SendNotification(Notifications::POPUP_MANAGER_POPUP_ANIMATE_IN_COMPLETE, _popup.Token());
}

void PopupMediator::NotifyPopupAnimateOutComplete() {
    SendNotification(Notifications::POPUP_MANAGER_POPUP_ANIMATE_OUT_COMPLETE, _popup.Token());
}

void Popup::ExitStasis(PopupTokenPtr pToken, PopupBlackout& pBlackout) {
    _token = std::move(pToken);
    _blackout = pBlackout;
    _entered = _answered = _closing = _dismissed = false;
    _focusBefore = nullptr;
    // A preload is not shown, so it takes neither the modal state nor the keyboard, and has no
    // focus to give back.
    if (_token->GetLoadOption() != PopupToken::LoadOption::PreloadOnly) {
        _focusBefore = Selection::Current();
        Object().SetModal(true);
        Hooks::s_OnExternalKey->Add(Use(), [this](KeyCode pKey) {
            if (!_closing)
                HandleExternalInput(pKey);
        });
    }
    if (_token->AllowDismissOutside)
        CreateButtonOutside();
    BeginUse(CreateMediator());
}

void Popup::EnterStasis() {
    _closing = true;
    _blackout = nullptr;
    Object().SetModal(false);
    // The button belongs to this use only; the next token may not allow a touch outside.
    if (_buttonOutside)
        _buttonOutside->Object().DestroyImmediate();

    // The keyboard and the screen reader go on from where they were, unless the answer has sent them elsewhere.
    const SceneObject* focus = Selection::Current();
    const bool focusIsOurs = !focus || focus->IsWithin(Object());
    if (focusIsOurs && _focusBefore && _focusBefore->ActiveInHierarchy() &&
        (Selection::KeyboardMode() || ScreenReader::IsEnabled()))
        if (Selectable* control = _focusBefore->GetComponent<Selectable>())
            control->Select();
    ScreenBase::EnterStasis();
}

void Popup::Present() {
    // AnimateIn may complete inside this call, as the base version does. Disabling the popup
    // without testing _entered would then lock it after its entry.
    AnimateIn();
    if (!_entered)
        SetInteractionsEnabled(false);
}

void Popup::Dismiss() {
    // The manager may ask again while the popup is animating out; the flag keeps AnimateOut from
    // starting twice.
    if (std::exchange(_dismissed, true))
        return;
    _closing = true;
    SetInteractionsEnabled(false);
    AnimateOut();
}

void Popup::AnimateIn() {
    if (SceneObject* panel = Object().FindDeepChild("panel")) {
        panel->SetLocalScale(POP_IN_START_SCALE);
        Tweens().Scale(panel, 1, POP_IN_SECONDS).Ease(Ease::OutBack);
    }
    // Does not wait for the tween, so the popup can already be used while its panel grows from 0.8
    // to 1.
    OnAnimateInComplete();
}

void Popup::OnAnimateInComplete() {
    // A close during a longer entry must not make the popup usable again.
    if (_closing)
        return;
    _entered = true;
    SetInteractionsEnabled(true);
    TakeFocus();
    GetMediator().NotifyPopupAnimateInComplete();
}

void Popup::TakeFocus() {
    const SceneObject* focus = Selection::Current();
    // Focus that is already on a part of this popup is kept.
    if (focus && !focus->IsWithin(Object()))
        Selection::Clear();
}

void Popup::Answer(Body pResponse) {
    if (_closing)
        return;
    // After SendResponse the requester may have read the body, so it is no longer changed.
    if (!_answered)
        _token->ResponseBody = std::move(pResponse);
    SendResponse();
    RequestClose();
}

void Popup::SendResponse() {
    // The flag is set before the callback runs, so a callback that leads back here cannot run
    // twice.
    if (!std::exchange(_answered, true) && _token->ResponseCallback())
        Log::Guarded([this] { _token->ResponseCallback()(*_token); });
}

void Popup::RequestClose() {
    if (!std::exchange(_closing, true))
        GetMediator().RequestClose();
}

void AnsweringPopup::RequestClose() {
    // After Answer the response has already gone out, and SendResponse does nothing more.
    if (!IsClosing())
        SendResponse();
    Popup::RequestClose();
}

void Popup::HandleExternalInput(KeyCode pKey) {
    if (pKey == KeyCode::Escape)
        RequestClose();
}

void Popup::CreateButtonOutside() {
    _buttonOutside = Templates::Instantiate<Button>("UI/Popups/ButtonOutside", Object());
    _buttonOutside->Object().SetAsFirstSibling();
    _buttonOutside->OnClick.Add(Use(), [this] { RequestClose(); });
}

} // namespace Quillon::Kinetra
