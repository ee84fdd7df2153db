#pragma once

#include "frame/popups/popup.h"
#include "shared/component_toggle.h"

namespace Quillon::Kinetra {

/// Holds a game still, with switches for the sound and a way out to the lobby.
class PopupPause final : public Popup {
    void OnEnterUse() override;
    void OnLeaveUse() override;
    void OnAnimateInComplete() override;
    void OnReturnToLobby();

    Bound<ComponentToggle> _soundToggle{this, "soundToggle"};
    Bound<ComponentToggle> _musicToggle{this, "musicToggle"};
    Bound<Button> _exitButton{this, "exitButton"};
    Bound<Button> _lobbyButton{this, "lobbyButton"};
};

} // namespace Quillon::Kinetra
