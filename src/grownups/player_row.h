#pragma once

#include "data/records.h"
#include "shared/component_user_selection.h"

namespace Quillon::Kinetra {

/// Six player slots side by side, of which those with a stored profile are shown.
class PlayerRow final : public Component {
public:
    void Show(const UserList& pUsers);
    ComponentUserSelection& Slot(int pIndex) const { return *_userSelections.at(pIndex); }

    Event<const UserDataPtr&> OnUserSelected;

private:
    BoundList<ComponentUserSelection> _userSelections{this, "userSelection"};
    Property<int> _playerCount{this, "playerCount"};
};

} // namespace Quillon::Kinetra
