#pragma once

#include "data/game_id.h"
#include "frame/views/view_token.h"

namespace Quillon::Kinetra {

/// The body of the token that opens the results. The score travels in the player's profile.
struct ViewGameOverData {
    GameID gameID = GameID::Tag;
    bool isChallengeMode = false;
    bool isLevelComplete = false;
};

/// A request for a view that is about one game.
class ViewGameToken final : public ViewToken {
public:
    ViewGameToken(ViewName pName, GameID pGameType) : ViewToken(pName), gameType(pGameType) {}

    GameID gameType;
};

/// Requests a game's lobby, or the home screen for a player with a screen reader, who never passes the lobby.
void NavigateToGameLobby(GameID pGame);

} // namespace Quillon::Kinetra
