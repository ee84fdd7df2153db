#pragma once

#include "data/records.h"
#include "shared/component_user_selection.h"

namespace Quillon::Kinetra {

/// Six player slots side by side, of which those with a stored profile are shown.
class PlayerRow final : public Component {
public:
    void Show(const UserList& pUsers);
    ComponentUserSelection& Slot(int pIndex) const { return *_userSelections.at(pIndex); }
    /// Marks the player of that slot as linked to a teacher's group, in the picture and in the spoken name.
    void ShowLinked(int pIndex, bool pLinked) const;

    Event<const UserDataPtr&> OnUserSelected;

private:
    BoundList<ComponentUserSelection> _userSelections{this, "userSelection"};
    Property<int> _playerCount{this, "playerCount"};
};

} // namespace Quillon::Kinetra
