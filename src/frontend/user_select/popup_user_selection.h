#pragma once

#include "frame/popups/popup.h"
#include "shared/component_user_selection.h"

namespace Quillon::Kinetra {

/// Asks for one player or several. Its request and its answer are in shared/user_selection_tokens.h.
class PopupUserSelection final : public Popup {
    void OnEnterUse() override;
    void OnUserSelected(ComponentUserSelection& pSlot);
    void SendSelections();

    BoundList<ComponentUserSelection> _userSelections{this, "userSelection"};
    Bound<Label> _headerText{this, "title"};
    Bound<Label> _bodyText{this, "bodyText"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _submitButton{this, "submitButton"};

    bool _selectMultiple = false;
    UserList _selectedUsers;
};

} // namespace Quillon::Kinetra
