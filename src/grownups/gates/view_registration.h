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

    /// A field, and the value that was last taken from it. A rejected value is kept though the field is emptied, and
    /// the field keeps telling the screen reader why until it passes.
    struct Entry {
        Bound<InputField> field;
        Property<std::string> message;
        std::string value = {};
    };

    void OnEnterUse() override;
    void TakeValue(Entry& pEntry);
    std::array<Entry*, 4> Entries() { return {&_email, &_zipcode, &_passcode, &_passcodeConfirm}; }
    /// Register asks for the message to be said again, since it was pressed for an answer.
    Verdict Validate(bool pSayAgain = false);
    /// Says the message when it is new, or always if asked.
    void ShowErrorText(const std::string& pError, bool pSayAgain = false);
    void OnRegisterButtonSelected();

    Entry _email{{this, "emailInputField"}, {this, "emailEntry.message"}};
    Entry _zipcode{{this, "zipcodeInputField"}, {this, "zipcodeEntry.message"}};
    Entry _passcode{{this, "passcodeInputField"}, {this, "passcodeEntry.message"}};
    Entry _passcodeConfirm{{this, "confirmPasscodeInputField"}, {this, "confirmPasscodeEntry.message"}};
    Bound<RichTextLinkHandler> _linkText{this, "linkText"};
    Bound<Button> _accessibleTextLinkButton{this, "accessibleTextLinkButton"};
    Bound<Label> _errorText{this, "errorText"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _registerButton{this, "registerButton"};
};

} // namespace Quillon::Kinetra
