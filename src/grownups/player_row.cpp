/*
 * Fills the slots from a list of users, hides the slots that have none, and passes a press on to
 * whoever listens to the row.
 */
#include "grownups/player_row.h"

#include "data/store/edits.h"
#include "engine/core/text.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

namespace {

// Indexes start at 0 and spoken numbers at 1, so index 2 with a link is "Player 3, linked to a
// class".
std::string SpokenName(int pIndex, bool pLinked) {
    return fmt::format("Player {}{}", pIndex + 1, pLinked ? ", linked to a class" : "");
}

} // namespace

void PlayerRow::Show(const UserList& pUsers) {
    _playerCount = static_cast<int>(pUsers.size());
    for (int index = 0; index < MAX_PLAYERS; ++index) {
        const UserDataPtr user = Edits::FindUser(pUsers, index);
        Slot(index).SetActive(user != nullptr);
        if (!user)
            continue;
        // This sets the name without the link, so ShowLinked has to be called after Show.
        Slot(index).InitializeComponent(user, index == 0, SpokenName(index, false));
        Slot(index).OnUserSelected.Set(*this, [this, user](const auto&) {
            AnnouncePress({});
            OnUserSelected(user);
        });
    }
}

void PlayerRow::ShowLinked(int pIndex, bool pLinked) const {
    Slot(pIndex).SetLinkedState(pLinked);
    Slot(pIndex).GetButton()->SetSpokenName(SpokenName(pIndex, pLinked));
}

} // namespace Quillon::Kinetra
