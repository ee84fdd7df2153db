/*
 * Leads a parent to the dashboard through a chain of popups: registration, passcode, forgotten
 * passcode and recovered passcode. The base class wires the close button and then lets each step
 * set itself up; a step that succeeds calls HandOver, which requests the next view or popup and
 * closes this one. A wrong entry stays in the same popup and goes through Reject.
 */
#include "grownups/gates/gate_popups.h"

#include "data/parent_proxy.h"

namespace Quillon::Kinetra {

namespace {

ParentDataModelPtr Parent() {
    return Mediator::GetParentProxy()->ParentData();
}

// Clears and reselects the field so that the next attempt can be typed at once. The message is
// shown and also spoken.
void Reject(InputField& pField, Label& pBodyText, const char* pMessage) {
    pField.SetText("");
    pField.Select();
    pField.ShowError();
    pBodyText.SetText(pMessage);
    ScreenReader::Say(pMessage, ScreenReader::Manner::Insist);
}

} // namespace

// The step's own set-up runs last, so a field that it selects is not affected by the wiring of the
// close button.
void GatePopup::OnEnterUse() {
    Wire(_closeButton, "Close", [this] {
        // Set before RequestClose, so the response is in place when closing begins. HandOver
        // leaves it unset.
        Token()->ResponseBody = "exit";
        RequestClose();
    });
    OnGateOpened();
}

void GatePopup::HandOver(ViewName pView) {
    Mediator::RequestLoadView(pView);
    RequestClose();
}

void GatePopup::HandOver(PopupName pPopup) {
    Mediator::RequestPopup(pPopup);
    RequestClose();
}

void PopupParentRegistration::OnGateOpened() {
    Wire(_registerButton, "Register", [this] { HandOver(ViewName::ViewParentDashboardRegistration); });
}

void PopupParentPasscode::OnGateOpened() {
    _bodyText->SetText(NORMAL_BODY_TEXT);
    Wire(_signInButton, "Sign in", [this] { OnSignInButtonSelected(); });
    Wire(_forgotPasscodeButton, _forgotPasscodeButton->GetText(),
         [this] { HandOver(PopupName::PopupParentForgotPasscode); });
    // Submitting from the field does the same as pressing the button.
    _passcodeInputField->OnSubmit.Add(Use(), [this] { OnSignInButtonSelected(); });
    _passcodeInputField->Select();
}

void PopupParentPasscode::OnSignInButtonSelected() {
    // Compared as text, so leading zeros count: 0123 and 123 are different.
    if (_passcodeInputField->GetText() == Parent()->Passcode)
        HandOver(ViewName::ViewParentDashboard);
    else
        Reject(*_passcodeInputField, *_bodyText, ERROR_BODY_TEXT);
}

void PopupParentForgotPasscode::OnGateOpened() {
    _bodyText->SetText(NORMAL_BODY_TEXT);
    Wire(_okayButton, "Okay", [this] { OnOkayButtonSelected(); });
    _zipCodeInputField->OnSubmit.Add(Use(), [this] { OnOkayButtonSelected(); });
    _zipCodeInputField->Select();
}

void PopupParentForgotPasscode::OnOkayButtonSelected() {
    if (_zipCodeInputField->GetText() == Parent()->Zipcode)
        HandOver(PopupName::PopupParentPasscodeRecovered);
    else
        Reject(*_zipCodeInputField, *_bodyText, ERROR_BODY_TEXT);
}

void PopupParentPasscodeRecovered::OnGateOpened() {
    _passcodeText->SetText(Parent()->Passcode);
    Wire(_continueButton, "Continue", [this] { HandOver(ViewName::ViewParentDashboard); });
}

} // namespace Quillon::Kinetra
