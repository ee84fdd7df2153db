/*
 * Passes a game's reads and writes to two proxies: the current game's ID lives in the game proxy,
 * scores and levels in the user proxy.
 */
#include "games/frame/base_game_mediator.h"

#include "engine/io/preferences.h"
#include "frame/constants.h"
#include "frame/game_proxy.h"

namespace Quillon::Kinetra {

void BaseGameMediator::SetGameID(GameID pID) {
    GetGameProxy()->SetGameID(pID);
}

GameID BaseGameMediator::GetGameID() const {
    return GetGameProxy()->GetGameID();
}

void BaseGameMediator::SetScoreAwarded(int pValue) {
    // The entry names the game that is current at this moment, so SetGameID must have run before a
    // score is awarded.
    Preferences::SetString(Constants::PLAYERPREF_LOOTBOX_METHOD_EARNED, EnumName(GetGameID()));
    GetUserProxy()->SetScoreAwarded(pValue);
    GetUserProxy()->Save();
}

void BaseGameMediator::SetScoreTarget(int pValue) {
    GetUserProxy()->SetScoreTarget(pValue);
    GetUserProxy()->Save();
}

void BaseGameMediator::SetGameLevel(GameID pGameId, int pLevel) {
    GetUserProxy()->SetGameLevel(pGameId, pLevel);
    GetUserProxy()->Save();
}

} // namespace Quillon::Kinetra
