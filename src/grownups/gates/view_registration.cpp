/*
 * Collects a parent's email, ZIP code and passcode, checks them and saves them as the parent's
 * record. Leaving a field stores its text in the entry's value, and Validate then judges all the
 * stored values together. Values are kept apart from the fields because a rejected field is
 * emptied on the screen. Registering repeats both steps, saves only on a valid verdict and then
 * opens the dashboard.
 */
#include "grownups/gates/view_registration.h"

#include "data/parent_proxy.h"
#include "grownups/navigation.h"
#include "grownups/simple_popups.h"
#include "services/web/links.h"
#include "services/web/web_view_handler.h"

namespace Quillon::Kinetra {

namespace {

// Anchored at both ends, so the whole text has to fit. The domain needs at least one dot, and its
// last part must be two to six letters: an ending of seven letters is rejected.
const QRegularExpression
    EMAIL_REGEX(R"(^[A-Za-z0-9&\+\'_-]+(\.[A-Za-z0-9&\+\'_-]+)*@([A-Za-z0-9_-]+\.)+[A-Za-z]{2,6}$)");
constexpr size_t ZIPCODE_LENGTH = 5;
constexpr size_t MIN_PASSCODE_LENGTH = 4;
constexpr size_t MAX_PASSCODE_LENGTH = 8;

// The length is that of the text, not of the number, so 01234 parses as 1234 but still counts as
// five characters. Empty text fails to parse.
bool IsNumber(const std::string& pText, size_t pMinLength, size_t pMaxLength) {
    bool parsed = false;
    QString::fromStdString(pText).toInt(&parsed);
    return parsed && pText.size() >= pMinLength && pText.size() <= pMaxLength;
}

void OpenPrivacyStatement() {
    WebViewHandler::Instance()->OpenURL(PrivacyLink());
}

} // namespace

ViewParentDashboardRegistrationMediator::ViewParentDashboardRegistrationMediator(View& pView) : ViewMediator(pView) {
    OnHUDButton(HUDButton::Back, ReturnToPlayerSelection);
    OnHUDButton(HUDButton::Settings, [] { RequestPopup(PopupName::PopupSettings); });
}

void ViewParentDashboardRegistration::OnEnterUse() {
    for (Entry* entry : Entries()) {
        // Each finished edit checks all the entries, because a changed passcode can also make the
        // confirmation wrong.
        entry->field->OnEndEdit.Add(Use(), [this, entry](const std::string&) {
            TakeValue(*entry);
            Validate();
        });
    }
    _passcodeConfirm.field->OnSubmit.Add(Use(), [this] {
        if (!_passcodeConfirm.field->HasError())
            OnRegisterButtonSelected();
    });
    _linkText->OnLinkClicked.Add(Use(), [](const std::string& pLinkId) {
        if (pLinkId == "privacy")
            OpenPrivacyStatement();
    });
    Wire(_accessibleTextLinkButton, "Privacy statement", OpenPrivacyStatement);
    Wire(_cancelButton, "Cancel", ReturnToPlayerSelection);
    Wire(_registerButton, "Register", [this] { OnRegisterButtonSelected(); });

    // A link inside a text is out of reach of the keyboard too.
    _accessibleTextLinkButton->SetActive(ScreenReader::IsActive() || Selection::KeyboardMode());
    // Brings the button up if the keyboard comes into use after the view has opened. Nothing here
    // hides it again.
    Selection::OnKeyboardModeEntered().Add(Use(), [this] { _accessibleTextLinkButton->SetActive(true); });
    ShowErrorText("");
}

// For example, a rejected passcode of 12a leaves its field empty and marked, while the value stays
// 12a. The next check then reports a wrong passcode again and not a missing one.
void ViewParentDashboardRegistration::TakeValue(Entry& pEntry) {
    // A field emptied for its error still holds what was rejected, not a field left empty, until it is typed in.
    if (!pEntry.field->HasError() || !pEntry.field->GetText().empty())
        pEntry.value = pEntry.field->GetText();
}

// An error in any entry outranks an empty one, so EmptyFields is returned only when everything
// that was filled in passes.
ViewParentDashboardRegistration::Verdict ViewParentDashboardRegistration::Validate(bool pSayAgain) {
    // The order of the rows decides which message is shown when several entries fail: a bad email
    // is reported ahead of a bad ZIP code.
    const struct {
        Entry& entry;
        bool passes;
        const char* message;
    } rules[] = {
        {_email, EMAIL_REGEX.match(QString::fromStdString(_email.value)).hasMatch(), "Please enter a valid email"},
        {_zipcode, IsNumber(_zipcode.value, ZIPCODE_LENGTH, ZIPCODE_LENGTH), "Please enter a valid ZIP code"},
        {_passcode, IsNumber(_passcode.value, MIN_PASSCODE_LENGTH, MAX_PASSCODE_LENGTH),
         "Pass codes must be numeric and between 4-8 numbers"},
        {_passcodeConfirm, _passcodeConfirm.value == _passcode.value, "Pass codes do not match"},
    };

    bool emptyFields = false;
    std::string firstError;
    for (const auto& [entry, passes, message] : rules) {
        if (entry.value.empty()) {
            emptyFields = true;
            // An empty entry whose field is still marked with an error keeps its message, so the
            // mark and the spoken reason stay together.
            if (!entry.field->HasError())
                entry.message = std::string();
        } else if (passes) {
            entry.field->ClearError();
            entry.message = std::string();
        } else {
            // Only the field is emptied. The entry's value keeps the rejected text, which
            // TakeValue relies on.
            entry.field->SetText("");
            entry.field->ShowError();
            // Each field tells its own message to the screen reader; the screen shows only the first.
            entry.message = std::string(message);
            if (firstError.empty())
                firstError = message;
        }
    }
    ShowErrorText(firstError, pSayAgain);
    if (!firstError.empty())
        return Verdict::FieldHasError;
    return emptyFields ? Verdict::EmptyFields : Verdict::Valid;
}

void ViewParentDashboardRegistration::ShowErrorText(const std::string& pError, bool pSayAgain) {
    // Validate runs after each edit, so an unchanged error would otherwise be read out again and
    // again. Pressing Register passes true and has it repeated. The comparison needs the old text,
    // so it comes before SetText.
    if (!pError.empty() && (pSayAgain || pError != _errorText->GetText()))
        ScreenReader::Say(pError, ScreenReader::Manner::Insist);
    _errorText->SetText(pError);
    _errorText->SetActive(!pError.empty());
    // The link text and the error take turns: one is hidden while the other is shown.
    _linkText->SetActive(pError.empty());
}

void ViewParentDashboardRegistration::OnRegisterButtonSelected() {
    // Reads the fields once more, so that text whose edit has not been reported as ended is
    // included.
    for (Entry* entry : Entries())
        TakeValue(*entry);
    const Verdict verdict = Validate(true);
    // Validate has shown no error in this case, so the general message does not cover a more
    // precise one.
    if (verdict == Verdict::EmptyFields)
        ShowErrorText("Please fill in all the fields", true);
    if (verdict != Verdict::Valid)
        return;

    ParentProxy& proxy = *Mediator::GetParentProxy();
    // The children of the existing record are carried over into the new one, which would otherwise
    // replace them with an empty list. If saving fails, the view stays open with an error and the
    // entries are kept for another try.
    if (!proxy.Save(std::make_shared<ParentDataModel>(
            ParentDataModel{true, _email.value, _zipcode.value, _passcode.value, proxy.ParentData()->ChildData}))) {
        ShowErrorText(CouldNotSave("Your details could not be saved"));
        return;
    }
    ScreenReader::Say("You are registered. Welcome to the parent area.", ScreenReader::Manner::Insist);
    Mediator::RequestLoadView(ViewName::ViewParentDashboard);
}

} // namespace Quillon::Kinetra
