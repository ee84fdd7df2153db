/*
 * Fills the slots with the players of the request and answers with those picked. Presses toggle
 * players in _selectedUsers; with a single choice the press answers at once, with several the
 * submit button does.
 */
#include "frontend/user_select/popup_user_selection.h"

#include "shared/user_selection_tokens.h"

namespace Quillon::Kinetra {

void PopupUserSelection::OnEnterUse() {
    const auto request = Token()->RequestBody.ValueOr(PopupUserSelectionRequestBody{});
    _selectMultiple = request.selectMultiple;
    _headerText->SetText(request.headerText);
    _bodyText->SetText(request.bodyText);
    _submitButton->SetText(request.buttonText);
    _submitButton->SetActive(_selectMultiple);
    Wire(_submitButton, request.buttonText, [this] { SendSelections(); });
    Wire(_cancelButton, "Cancel", [this] { Answer(PopupUserSelectionResponse{.wasCanceled = true}); });

    bool first = true;
    for (const auto& slot : _userSelections) {
        // Players go to slots by Index and not by their place in the list, so an index that is
        // absent hides its slot. The first slot that is filled gets true, even if it is not slot
        // 0.
        const auto user = std::ranges::find(request.userDataList, slot->UserIndex(), &UserData::Index);
        slot->SetActive(user != request.userDataList.end());
        if (user != request.userDataList.end())
            slot->InitializeComponent(*user, std::exchange(first, false));
        slot->OnUserSelected.Add(Use(), [this, slot](const UserDataPtr&) { OnUserSelected(*slot); });
    }
}

void PopupUserSelection::OnUserSelected(ComponentUserSelection& pSlot) {
    Mediator::PlaySound("ButtonClick");
    // The erase is also the test for a repeated press: with several allowed, pressing A, B and A
    // again leaves only B.
    const bool wasSelected = std::erase(_selectedUsers, pSlot.User()) > 0;
    if (!wasSelected)
        _selectedUsers.push_back(pSlot.User());
    if (_selectMultiple)
        pSlot.SetSelectedState(!wasSelected);
    else
        SendSelections();
}

void PopupUserSelection::SendSelections() {
    // With nobody picked, submitting gives no answer and the popup stays open.
    if (!_selectedUsers.empty())
        Answer(PopupUserSelectionResponse{.selectedUsers = _selectedUsers});
}

} // namespace Quillon::Kinetra
