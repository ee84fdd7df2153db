/*
 * Runs two help popups, one for the app's accessibility and one for the controls of a single game.
 * The game's popup looks up its text and view by GameID when it opens, publishes them as
 * properties and, on Okay, goes on to the game or its lobby. Both move the focus to Okay only when
 * no screen reader is running.
 */
#include "frontend/settings/help_popups.h"

namespace Quillon::Kinetra {

namespace {

struct GameHelp {
    std::string_view callout;
    ViewName view;
    /// What the help shows and the callout leaves out, said after it.
    std::string_view otherRule = {};
};

GameHelp HelpFor(GameID pGame) {
    switch (pGame) {
    case GameID::Tag: return {Constants::CALLOUT_TAG_HOWTO, ViewName::ViewGameTag};
    case GameID::RedLightGreenLight:
        return {Constants::CALLOUT_RLGL_HOWTO, ViewName::ViewGameRedLightGreenLight, Constants::RLGL_RED_RULE};
    case GameID::Catch: return {Constants::CALLOUT_CATCH_HOWTO, ViewName::ViewGameCatch};
    }
    // Reached by a value outside the three games. The empty callout is what the caller tests to
    // tell that there is no help.
    return {"", ViewName::ViewHome};
}

} // namespace

void PopupAccessibility::OnEnterUse() {
    Wire(_closeButton, "Close", [this] { Leave(); });
    Wire(_okayButton, "Okay", [this] { Leave(); });
    if (!ScreenReader::IsEnabled())
        _okayButton->Select();
}

void PopupAccessibility::Leave() {
    Token()->ResponseBody = "exit";
    RequestClose();
}

void PopupAccessibility::RequestClose() {
    // A body that is absent or not a bool counts as false, and a popup already closing does not
    // call the coach again.
    if (!IsClosing() && Token()->RequestBody.ValueOr(false))
        SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
    Popup::RequestClose();
}

void PopupTutorialAccessibility::OnEnterUse() {
    // Without one of the three games, no game's help is shown.
    const Body game = Token()->RequestBody;
    const GameHelp help = game.As<GameID>() ? HelpFor(*game.As<GameID>()) : GameHelp{"", ViewName::ViewHome};
    // A callout that is not empty proves that the body held a GameID, so the dereference is
    // reached only with a value.
    _game = help.callout.empty() ? "" : EnumName(*game.As<GameID>());
    _screenReaderGameLabel =
        help.otherRule.empty() ? std::string(help.callout) : fmt::format("{}. {}", help.callout, help.otherRule);
    // With a screen reader the game starts in its variant of a single lane.
    _lanes = !ScreenReader::IsEnabled();

    Wire(_okayButton, "Okay", [this, game, help] { NavigateToGame(game, help.view); });
    Wire(_closeButton, "Close", [this] {
        SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
        RequestClose();
    });
    if (!ScreenReader::IsEnabled())
        _okayButton->Select();
    SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
}

void PopupTutorialAccessibility::NavigateToGame(const Body& pGame, ViewName pGameView) {
    // A screen reader's user skips the lobby and goes straight into the game at the challenge
    // difficulty.
    if (ScreenReader::IsEnabled())
        Mediator::RequestLoadView(pGameView, Constants::CHALLENGE_DIFFICULTY);
    else
        Mediator::RequestLoadView(ViewName::ViewGameLobbies, pGame);
    RequestClose();
}

} // namespace Quillon::Kinetra
