/*
 * Declares the popups that delete or transfer all players' data. The transfer popup is paired with
 * a mediator, which listens for the export and import notifications and calls the popup's two
 * public handlers. The rest of the popup is driven by its buttons, with the mode property
 * recording which step is showing.
 */
#pragma once

#include "grownups/simple_popups.h"

namespace Quillon::Kinetra {

/// Asks before all players are deleted, and deletes them.
class PopupDeleteData final : public QuestionPopup {
    void OnConfirmed() override;

    Bound<Label> _errorText{this, "errorText"};
};

// The mediator names the popup as a template argument and the popup names the mediator in its
// base, so one of them has to be declared ahead.
class PopupTransferData;

class PopupTransferDataMediator final : public PopupMediatorOf<PopupTransferData> {
public:
    explicit PopupTransferDataMediator(Popup& pPopup);
};

/// Mails the players' transfer string, or imports one.
class PopupTransferData final : public PopupOf<PopupTransferDataMediator> {
public:
    static constexpr const char* EMAIL_SUBJECT = "Garvo Kinetra Data Transfer";

    void OnExportDataRetrieved(const std::string& pText) { _userDataHexString = pText; }
    void OnImportDataRetrieved();

private:
    void OnEnterUse() override;
    void OnEmailCodeButtonClicked();
    void OnConfirmImportButtonClicked();

    /// "initial", "email" or "import".
    Property<std::string> _mode{this, "mode"};
    // Set when the email step opens, from whether there is any transfer text.
    Property<bool> _hasPlayers{this, "hasPlayers"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _emailCodeButton{this, "emailCodeButton"};
    Bound<Button> _importDataButton{this, "importDataButton"};
    Bound<InputField> _exportField{this, "exportField"};
    Bound<Label> _mailErrorText{this, "mailErrorText"};
    Bound<Button> _copyButton{this, "copyButton"};
    Bound<Button> _emailContinueButton{this, "emailContinueButton"};
    Bound<InputField> _codeInputField{this, "codeInputField"};
    Bound<Button> _importConfirmButton{this, "importConfirmButton"};
    Bound<Button> _cancelImportButton{this, "cancelImportButton"};

    // Empty until the export text arrives.
    std::string _userDataHexString;
};

} // namespace Quillon::Kinetra
