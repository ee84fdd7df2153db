/*
 * Lets the device sleep while a game is paused, and wires the popup's sound switches and its two
 * ways out, back to the game or to the lobby.
 */
#include "games/frame/popup_pause.h"

#include "engine/input/display.h"
#include "frame/game_proxy.h"
#include "games/frame/base_game.h"
#include "games/frame/game_tokens.h"
#include "services/audio/audio_manager.h"
#include "shared/sound_choices.h"

namespace Quillon::Kinetra {

void PopupPause::OnEnterUse() {
    Display::SetKeepAwake(false);
    WireSoundToggles(Use(), *_soundToggle, *_musicToggle, SoundChoices::OfPlayer);
    Wire(_exitButton, "Close", [this] { RequestClose(); });
    _lobbyButton->OnClick.Add(Use(), [this] { OnReturnToLobby(); });
}

void PopupPause::OnAnimateInComplete() {
    Popup::OnAnimateInComplete();
    if (!ScreenReader::IsEnabled())
        _exitButton->Select();
}

void PopupPause::OnLeaveUse() {
    Display::SetKeepAwake(Scene::FindComponent<BaseGame>() != nullptr);
}

void PopupPause::OnReturnToLobby() {
    AudioManager::BGM().Stop(0);
    Mediator::StopAllSound();
    AnnouncePress("Quit Game");
    // The new view is requested before the popup closes, so that the game's screen knows it is
    // being left and does not unpause the game when the popup goes.
    NavigateToGameLobby(Mediator::GetGameProxy()->GetGameID());
    RequestClose();
}

} // namespace Quillon::Kinetra
