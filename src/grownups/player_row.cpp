#include "grownups/player_row.h"

#include "data/store/edits.h"
#include "engine/core/text.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

void PlayerRow::Show(const UserList& pUsers) {
    _playerCount = static_cast<int>(pUsers.size());
    for (int index = 0; index < MAX_PLAYERS; ++index) {
        const UserDataPtr user = Edits::FindUser(pUsers, index);
        Slot(index).SetActive(user != nullptr);
        if (!user)
            continue;
        Slot(index).InitializeComponent(user, index == 0, fmt::format("Player {}", index + 1));
        Slot(index).OnUserSelected.Set(*this, [this, user](const auto&) {
            AnnouncePress({});
            OnUserSelected(user);
        });
    }
}

} // namespace Quillon::Kinetra
