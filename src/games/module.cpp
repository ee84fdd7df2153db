/*
 * Registers the types of the games module with Templates, each under a string name, in a single
 * call. Screens and helpers that the games share come first, then two entries for each game.
 */
#include "games/module.h"

#include "games/catch/catch.h"
#include "games/catch/view_game_catch.h"
#include "games/frame/layout_helpers.h"
#include "games/frame/popup_pause.h"
#include "games/frame/sensor_input_panel.h"
#include "games/lobby/view_game_lobbies.h"
#include "games/lobby/view_tutorial.h"
#include "games/redlight/view_game_red_light_green_light.h"
#include "games/results/view_game_over.h"
#include "games/runner/view_game_tag.h"

namespace Quillon::Kinetra {

// Each string repeats its type's name. The compiler does not compare the two, so renaming a class
// leaves the registered name as it was.
void RegisterGames() {
    Templates::Register<CountdownHandler>("CountdownHandler");
    Templates::Register<OrientationSwap>("OrientationSwap");
    Templates::Register<PopupPause>("PopupPause");
    Templates::Register<SensorInputTest>("SensorInputTest");
    Templates::Register<ViewGameLobbies>("ViewGameLobbies");
    Templates::Register<ViewGameOver>("ViewGameOver");
    Templates::Register<ViewTutorial>("ViewTutorial");

    // A game's entries are its own type and its view.
    Templates::Register<Catch>("Catch");
    Templates::Register<ViewGameCatch>("ViewGameCatch");

    Templates::Register<RedLightGreenLight>("RedLightGreenLight");
    Templates::Register<ViewGameRedLightGreenLight>("ViewGameRedLightGreenLight");

    Templates::Register<Tag>("Tag");
    Templates::Register<ViewGameTag>("ViewGameTag");
}

} // namespace Quillon::Kinetra
