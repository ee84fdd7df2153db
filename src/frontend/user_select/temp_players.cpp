/*
 * Builds the players for group play in memory, one for each look, then shuffles them and numbers
 * them by their place. The pairs of skin and hair are the same each time; their order and the
 * other random traits vary.
 */
#include "frontend/user_select/temp_players.h"

#include "engine/io/preferences.h"
#include "frame/constants.h"
#include "frame/helpers/lists.h"

#include <numeric>

namespace Quillon::Kinetra {

namespace {

// Entries of the two palettes that look well together.
constexpr std::array<int, MAX_PLAYERS> SKIN_ENTRIES{0, 1, 3, 4, 6, 7};
// Read with the same look number as the skin entries, so the two arrays form pairs: look 4 has
// skin entry 6 and hair entry 5.
constexpr std::array<int, MAX_PLAYERS> HAIR_ENTRIES{0, 1, 3, 4, 5, 6};

std::vector<int> EveryId(size_t pCount) {
    std::vector<int> ids(pCount);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

UserDataPtr MakeTempPlayer(int pLook, const TeamDataPtr& pTeam) {
    auto player = std::make_shared<UserData>();
    player->IsTempUser = player->HasSeenFtux = player->HasSeenAvatarFtux = true;
    player->Game1 = player->Game2 = player->Game3 = Constants::CHALLENGE_DIFFICULTY;
    player->Game1Shown = player->Game2Shown = player->Game3Shown = Constants::CHALLENGE_DIFFICULTY;
    player->UnlockedCelebrationsList = EveryId(Defines::AvatarCelebrations.size());
    // Ids joined by colons; three outfits would give 0:1:2.
    player->OwnedOutfitsString = fmt::format("{}", fmt::join(EveryId(Defines::Outfits.size()), ":"));
    // Only a stored 1 counts as being of age.
    player->IsOfAge = Preferences::GetInt(Constants::TEMP_USER_AGE_GATE_PREF) == 1;
    player->CurrentSelectedBackground = Random::Range(0, static_cast<int>(Defines::AvatarBackground::MAX));
    player->Gender = Random::Range(0.f, 1.f) > 0.5f ? "Boy" : "Girl";
    player->Outfit = "Kinetra";
    player->HairColor = Defines::HairColors[HAIR_ENTRIES[pLook]].ToHex();
    player->SkinTone = Defines::SkinColors[SKIN_ENTRIES[pLook]].ToHex();
    player->Team = pTeam;
    if (pTeam)
        player->TeamAbbreviation = pTeam->Abbreviation;
    return player;
}

} // namespace

UserList MakeTempPlayers(const TeamList& pTeams) {
    UserList players;
    for (int look = 0; look < MAX_PLAYERS; ++look)
        players.push_back(MakeTempPlayer(look, pTeams.empty() ? nullptr : pTeams.front()));
    Shuffle(players);
    // Numbered after the shuffle, because the selection screen finds the player for a slot by
    // Index. Numbered before it, each look would keep its slot.
    for (int slot = 0; slot < MAX_PLAYERS; ++slot)
        players[slot]->Index = slot;
    return players;
}

} // namespace Quillon::Kinetra
