/*
 * Picks among the costumes that the player does not own, then records the pick as both unlocked
 * and new.
 */
#include "shared/costume_draw.h"

#include "engine/core/random.h"

namespace Quillon::Kinetra {

int UnlockRandomCostume(UserProxy& pUser) {
    const auto owned = pUser.GetPlayerOwnedOutfits();
    std::vector<int> candidates;
    // Runs downward so that the lowest missing id ends the list, an order that the pick below
    // counts on.
    for (int id = static_cast<int>(Defines::Outfits.size()) - 1; id >= 0; --id)
        if (std::ranges::count(owned, id) == 0)
            candidates.push_back(id);
    if (candidates.empty())
        return NO_COSTUME;

    // The costume with the lowest id is kept for last.
    const int id = candidates[Random::Range(0, static_cast<int>(candidates.size()) - 1)];
    pUser.UnlockOutfit(id);
    pUser.AddNewOutfits(id);
    return id;
}

} // namespace Quillon::Kinetra
