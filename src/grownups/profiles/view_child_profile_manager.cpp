/*
 * Runs one child's page, from showing the nickname and class link to changing them. The child is
 * taken from the token on entry and kept in _user, which the handlers then rely on. Both changes
 * go out as notifications inside DataManager::Saves, whose result decides between going on and
 * showing an error at the nickname field. The link display is read again from the parent proxy
 * after a removal.
 */
#include "grownups/profiles/view_child_profile_manager.h"

#include "data/data_manager.h"
#include "data/parent_proxy.h"
#include "data/store/edits.h"
#include "grownups/simple_popups.h"

namespace Quillon::Kinetra {

ViewChildProfileManagerMediator::ViewChildProfileManagerMediator(View& pView) : ViewMediator(pView) {
    OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewParentProfileManager); });
}

void ViewChildProfileManager::OnEnterUse() {
    _user = Token()->Body.AsShared<UserData>();
    // Without a child no button is wired, so no handler can run with a null _user.
    if (!_user)
        return;
    // Pressing the picture does nothing here, so it is not called a way into the game.
    _userImage->InitializeComponent(_user, false, fmt::format("Player {}", _user->Index + 1));
    const ChildDataModel* child = Edits::FindChild(*Mediator::GetParentProxy()->ParentData(), _user->Index);
    // The user's own nickname wins, and the parent's record is a fallback. An empty nickname with
    // a record of "Sam" shows "Sam"; with no record the field stays empty.
    _nicknameField->SetText(_user->Nickname.empty() && child ? child->Nickname : _user->Nickname);
    ShowLink();

    Wire(_createActivityPlanButton, "Create activity plan",
         [] { Mediator::RequestLoadView(ViewName::ViewParentActivityPlan); });
    Wire(_removeTeacherLinkButton, "Remove teacher link", [this] { OnRemoveTeacherLinkClicked(); });
    Wire(_saveButton, "Save", [this] { OnSavePressed(); });
}

void ViewChildProfileManager::ShowLink() {
    const bool linked = Mediator::GetParentProxy()->IsLinked(_user->Index);
    _userImage->SetLinkedState(linked);
    _removeTeacherLinkButton->SetActive(linked);
}

void ViewChildProfileManager::OnRemoveTeacherLinkClicked() {
    const auto removeLinks = [this] {
        const bool saved = DataManager::Saves(
            [this] { SendNotification(Notifications::DATA_MANAGER_CLEAR_ALL_GROUPS_FOR_USER, _user->Index); });
        // Refreshed whether or not the save worked, so that the picture and the button follow what
        // the proxy now reports.
        ShowLink();
        if (!saved)
            _nicknameField->ShowError(CouldNotSave("The class link could not be removed"));
    };
    Mediator::RequestPopup(PopupName::PopupRemoveTeacherLink, IfConfirmed(Use(), removeLinks));
}

void ViewChildProfileManager::OnSavePressed() {
    if (!DataManager::Saves([this] {
            SendNotification(Notifications::DATA_MANAGER_UPDATE_USER_NICKNAME,
                             DataManager::UpdateUserNicknameBody{_user->Index, _nicknameField->GetText()});
        })) {
        // The view is not left on failure, so the typed name stays in the field for another try.
        _nicknameField->ShowError(CouldNotSave("The name could not be saved"));
        return;
    }
    ScreenReader::Say("Player profile saved", ScreenReader::Manner::Insist);
    Mediator::RequestLoadView(ViewName::ViewParentDashboard, _user);
}

} // namespace Quillon::Kinetra
