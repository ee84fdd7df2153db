/*
 * Deletes all players, or carries their data to and from a text code. The transfer popup asks for
 * its export text on entry; the mediator passes the answer back, and the text is kept until the
 * email button needs it. An import goes out as a notification, and its success also comes back
 * through the mediator. A deletion and an import both end at the player selection with no user
 * set.
 */
#include "grownups/profiles/data_popups.h"

#include "data/data_manager.h"
#include "grownups/mailto.h"
#include "grownups/navigation.h"

namespace Quillon::Kinetra {

void PopupDeleteData::OnConfirmed() {
    // A failed save leaves the popup open with the error shown and spoken, so the user stays where
    // they are and can try again.
    if (!DataManager::Saves([] { SendNotification(Notifications::DATA_MANAGER_DELETE_ALL_USER_DATA); })) {
        _errorText->SetActive(true);
        ScreenReader::Say(_errorText->GetText(), ScreenReader::Manner::Insist);
        return;
    }
    RequestClose();
    ReturnToPlayerSelection();
}

PopupTransferDataMediator::PopupTransferDataMediator(Popup& pPopup) : PopupMediatorOf(pPopup) {
    Listen<std::string>(Notifications::DATA_MANAGER_EXPORT_DATA_RETRIEVED,
                        [this](const std::string& pText) { GetPopup().OnExportDataRetrieved(pText); });
    Listen(Notifications::DATA_MANAGER_IMPORT_DATA_RETRIEVED, [this] { GetPopup().OnImportDataRetrieved(); });
}

void PopupTransferData::OnEnterUse() {
    const auto close = [this] { RequestClose(); };
    Wire(_closeButton, "Close", close);
    Wire(_emailContinueButton, "Continue", close);
    Wire(_cancelImportButton, "Cancel", close);
    Wire(_emailCodeButton, "Email code", [this] { OnEmailCodeButtonClicked(); });
    Wire(_copyButton, "Copy", [this] {
        _exportField->CopyAll();
        _copyButton->SetText("Copied");
    });
    Wire(_importConfirmButton, "Import", [this] { OnConfirmImportButtonClicked(); });
    Wire(_importDataButton, "Import data", [this] {
        _mode = "import";
        _codeInputField->Select();
    });
    // The answer comes through the mediator's listener. Until then _userDataHexString is empty,
    // which the email step treats as having no players.
    SendNotification(Notifications::DATA_MANAGER_GET_EXPORT_DATA);
}

void PopupTransferData::OnEmailCodeButtonClicked() {
    _mode = "email";
    _hasPlayers = !_userDataHexString.empty();
    // Some mail programs cut off an address of this length, so the text can be copied as well.
    _exportField->SetText(_userDataHexString);
    // The address list is empty, so the recipient is filled in by the user in the mail program.
    // With no code to copy, the advice is left empty and the label shows just the general failure
    // sentence.
    OpenMailOrShow(*_mailErrorText, _userDataHexString.empty() ? "" : "Copy the code and send it another way.", {},
                   EMAIL_SUBJECT, _userDataHexString);
}

void PopupTransferData::OnConfirmImportButtonClicked() {
    const std::string code = _codeInputField->GetText();
    if (code.empty())
        return;
    // A successful import closes the popup before the send returns.
    SendNotification(Notifications::DATA_MANAGER_SET_IMPORT_DATA, code);
    // The send returns no result here, so closing is the sign of success: OnImportDataRetrieved
    // has by then requested it. If the popup is still open, the import failed.
    if (IsClosing())
        return;
    _codeInputField->SetText("");
    _codeInputField->ShowError(
        "That code could not be imported, and nothing was changed. Copy all of it and try again.");
}

void PopupTransferData::OnImportDataRetrieved() {
    RequestClose();
    ReturnToPlayerSelection();
}

} // namespace Quillon::Kinetra
