/*
 * Runs the page where a teacher's code is linked to one or more children. Entry wires the controls
 * and asks for the users; the mediator hands the list back, the row is filled, and only then is
 * the view reported ready. A submitted code passes through a check and a popup that picks the
 * students, and is then saved for each of them. The user list from the load serves both the row
 * and the popup.
 */
#include "grownups/profiles/view_parent_profile_manager.h"

#include "data/data_manager.h"
#include "data/parent_proxy.h"
#include "data/sync/request_utils.h"
#include "engine/core/text.h"
#include "grownups/simple_popups.h"
#include "shared/user_selection_tokens.h"

namespace Quillon::Kinetra {

ViewParentProfileManagerMediator::ViewParentProfileManagerMediator(View& pView) : ViewMediatorOf(pView) {
    Listen<UserList>(Notifications::DATA_MANAGER_USER_DATA_RETRIEVED,
                     [this](const UserList& pUsers) { GetView().OnUserDataLoaded(pUsers); });
    OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewParentDashboard); });
}

void ViewParentProfileManager::OnEnterUse() {
    TopBar::Get().ResetNavigation();
    _players->OnUserSelected.Add(
        Use(), [](const UserDataPtr& pUser) { Mediator::RequestLoadView(ViewName::ViewChildProfileManager, pUser); });
    // Submitting from the field and pressing the button take the same path.
    _inputField->OnSubmit.Add(Use(), [this] { SubmitCodeButtonClicked(); });
    Wire(_submitButton, "Submit", [this] { SubmitCodeButtonClicked(); });
    Wire(_transferButton, "Transfer data", [] { Mediator::RequestPopup(PopupName::PopupTransferData); });
    Wire(_deleteButton, "Delete data", [] { Mediator::RequestPopup(PopupName::PopupDeleteData); });
    // A turn of the screen starts the code afresh.
    FollowOrientation([this](DeviceOrientation) { _inputField->SetText(""); });
    // OnUserDataLoaded handles the answer. The view is not ready at once, so without that answer
    // NotifyViewReady is not called.
    SendNotification(Notifications::DATA_MANAGER_GET_USER_DATA);
}

void ViewParentProfileManager::OnUserDataLoaded(const UserList& pUsers) {
    _users = pUsers;
    _players->Show(_users);
    // Has to follow Show, which gives each shown slot a spoken name without the link.
    ShowLinks();
    NotifyViewReady();
}

void ViewParentProfileManager::ShowLinks() {
    for (const UserDataPtr& user : _users)
        _players->ShowLinked(user->Index, Mediator::GetParentProxy()->IsLinked(user->Index));
}

void ViewParentProfileManager::SubmitCodeButtonClicked() {
    // The trimmed text is what gets checked and later saved, so spaces around a pasted code do no
    // harm.
    const std::string code = Text::Trim(_inputField->GetText());
    if (!RequestUtils::IsSafeSegment(code)) {
        _inputField->ShowError("Enter the teacher's code.");
        return;
    }
    if (_users.empty()) {
        _inputField->ShowError("Create a player first, then enter the code.");
        return;
    }

    // The callback below holds its own copy of the code, so the field can be cleared now. It is
    // filled again if saving fails, but stays empty if the popup is cancelled.
    _inputField->SetText("");
    const PopupUserSelectionRequestBody request{.selectMultiple = true,
                                                .headerText = "CONNECT YOUR CODE",
                                                .bodyText = "Which student would you like to connect this code to?",
                                                .buttonText = "CONNECT",
                                                .userDataList = _users};
    Mediator::RequestPopup(
        PopupName::PopupUserSelection,
        WhileAlive(Use(), [this, code](const PopupToken& pToken) { OnUserSelectClosed(pToken, code); }), request);
}

void ViewParentProfileManager::OnUserSelectClosed(const PopupToken& pToken, const std::string& pTeacherCode) {
    const auto* response = pToken.ResponseBody.As<PopupUserSelectionResponse>();
    if (!response || response->wasCanceled)
        return;
    // One Saves call covers the whole selection. Three chosen students mean three notifications
    // but a single result, so the error does not say which student it concerns.
    const bool saved = DataManager::Saves([&] {
        for (const UserDataPtr& user : response->selectedUsers)
            SendNotification(Notifications::DATA_MANAGER_ADD_GROUP_TO_USER,
                             DataManager::AddGroupToUserBody{user->Index, pTeacherCode});
    });
    // Runs after a failure too, since the links are read from the proxy and not assumed from the
    // selection.
    ShowLinks();
    if (!saved) {
        _inputField->SetText(pTeacherCode);
        _inputField->ShowError(CouldNotSave("The code could not be saved"));
    }
}

} // namespace Quillon::Kinetra
