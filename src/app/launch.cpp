/*
 * Registers the components of the modules and then makes the main scene from its template under
 * the scene root. Registration has to come first, since a template can only be built from
 * components already known.
 */
#include "app/launch.h"

#include "avatar/module.h"
#include "data/module.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "frame/module.h"
#include "frontend/module.h"
#include "games/module.h"
#include "grownups/module.h"
#include "services/module.h"
#include "workouts/module.h"

namespace Quillon::Kinetra {

void RegisterModules() {
    RegisterFrame();
    RegisterData();
    RegisterServices();
    RegisterAvatar();
    RegisterFrontend();
    RegisterWorkouts();
    RegisterGames();
    RegisterGrownups();
}

void Launch() {
    RegisterModules();
    Templates::Instantiate("UI/Scenes/" + std::string(Constants::MAIN_SCENE_ID), Scene::Root());
}

} // namespace Quillon::Kinetra
