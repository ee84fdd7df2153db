/*
 * Declares the popups of the parent gate over one base class. The base fixes the order of opening
 * and offers the hand-over; the steps add their own fields, buttons and checks.
 */
#pragma once

#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// One step on the way into the parent area. Each closes as it hands over to the next.
class GatePopup : public Popup {
protected:
    // Final, so that a step cannot skip the wiring of the close button. Steps put their own set-up
    // in OnGateOpened, which this calls at its end.
    void OnEnterUse() final;
    virtual void OnGateOpened() = 0;

    // Overloaded on the kind of destination: a full view here, another popup below. Both ask for
    // the destination first and then close this popup.
    void HandOver(ViewName pView);
    void HandOver(PopupName pPopup);

private:
    Bound<Button> _closeButton{this, "closeButton"};
};

class PopupParentRegistration final : public GatePopup {
    void OnGateOpened() override;

    Bound<Button> _registerButton{this, "registerButton"};
};

class PopupParentPasscode final : public GatePopup {
public:
    static constexpr const char* NORMAL_BODY_TEXT = "ENTER YOUR PASSCODE";
    // Replaces the normal text after a failed attempt and stays until the popup is next opened,
    // when OnGateOpened puts the normal text back.
    static constexpr const char* ERROR_BODY_TEXT = "INCORRECT, PLEASE TRY AGAIN";

private:
    void OnGateOpened() override;
    void OnSignInButtonSelected();

    Bound<Label> _bodyText{this, "bodyText"};
    Bound<InputField> _passcodeInputField{this, "passcodeInputField"};
    Bound<Button> _signInButton{this, "signInButton"};
    Bound<Button> _forgotPasscodeButton{this, "forgotPasscodeButton"};
};

class PopupParentForgotPasscode final : public GatePopup {
public:
    static constexpr const char* NORMAL_BODY_TEXT = "This will be used to retrieve your passcode if lost.";
    static constexpr const char* ERROR_BODY_TEXT =
        "That doesn't match the zip code entered at registration. Please try again.";

private:
    void OnGateOpened() override;
    void OnOkayButtonSelected();

    Bound<Label> _bodyText{this, "bodyText"};
    Bound<InputField> _zipCodeInputField{this, "zipCodeInputField"};
    Bound<Button> _okayButton{this, "okayButton"};
};

// Reached from the zip code step. It has nothing to check, so its button goes straight on to the
// dashboard.
class PopupParentPasscodeRecovered final : public GatePopup {
    void OnGateOpened() override;

    Bound<Label> _passcodeText{this, "passcodeText"};
    Bound<Button> _continueButton{this, "continueButton"};
};

} // namespace Quillon::Kinetra
