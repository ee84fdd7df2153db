#pragma once

#include "frame/views/view.h"
#include "services/web/rich_text_link_handler.h"

namespace Quillon::Kinetra {

class ViewParentDashboardRegistrationMediator final : public ViewMediator {
public:
    explicit ViewParentDashboardRegistrationMediator(View& pView);
};

/// The form that makes the parent's account. Each field is checked as it is left.
class ViewParentDashboardRegistration final : public ViewOf<ViewParentDashboardRegistrationMediator> {
    enum class Verdict { Valid, EmptyFields, FieldHasError };

    /// A field, and the value that was last taken from it. A rejected value is kept though the field is emptied.
    struct Entry {
        Bound<InputField> field;
        std::string value = {};
    };

    void OnEnterUse() override;
    std::array<Entry*, 4> Entries() { return {&_email, &_zipcode, &_passcode, &_passcodeConfirm}; }
    Verdict Validate();
    void ShowErrorText(const std::string& pError);
    void OnRegisterButtonSelected();

    Entry _email{{this, "emailInputField"}};
    Entry _zipcode{{this, "zipcodeInputField"}};
    Entry _passcode{{this, "passcodeInputField"}};
    Entry _passcodeConfirm{{this, "confirmPasscodeInputField"}};
    Bound<RichTextLinkHandler> _linkText{this, "linkText"};
    Bound<Button> _accessibleTextLinkButton{this, "accessibleTextLinkButton"};
    Bound<Label> _errorText{this, "errorText"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _registerButton{this, "registerButton"};
};

} // namespace Quillon::Kinetra
