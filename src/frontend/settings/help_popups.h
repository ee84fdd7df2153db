#pragma once

#include "data/game_id.h"
#include "frame/popups/popup.h"

namespace Quillon::Kinetra {

/// How to use the app by keyboard and screen reader. Its RequestBody says whether the settings hid the coach.
class PopupAccessibility final : public Popup {
public:
    /// However it closes, the coach that the settings hid comes back.
    void RequestClose() override;

private:
    void OnEnterUse() override;
    void Leave();

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _okayButton{this, "okayButton"};
};

/// The keys of one game, shown before it to a keyboard's user. Its RequestBody is the GameID.
class PopupTutorialAccessibility final : public Popup {
    void OnEnterUse() override;
    void NavigateToGame(const Body& pGame, ViewName pGameView);

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _okayButton{this, "okayButton"};
    Property<std::string> _game{this, "game"};
    Property<std::string> _screenReaderGameLabel{this, "spokenHelp"};
    Property<bool> _lanes{this, "lanes"};
};

} // namespace Quillon::Kinetra
