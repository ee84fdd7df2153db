/*
 * Chooses the view that follows a game by the screen reader's state at the time of the call.
 */
#include "games/frame/game_tokens.h"

#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {

void NavigateToGameLobby(GameID pGame) {
    if (ScreenReader::IsEnabled())
        Mediator::RequestLoadView(ViewName::ViewHome);
    else
        Mediator::RequestLoadView(ViewName::ViewGameLobbies, pGame);
}

} // namespace Quillon::Kinetra
