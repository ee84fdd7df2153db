/*
 * Connects the data classes to the hooks and template names through which they are created. The
 * lambdas make their proxy or command when called, a new one each time.
 */
#include "data/module.h"

#include "data/data_manager.h"
#include "data/initialize_parent_data_command.h"
#include "data/sync/remote_data_manager.h"
#include "data/user_proxy.h"
#include "engine/scene/scene.h"
#include "frame/hooks.h"

namespace Quillon::Kinetra {

void RegisterData() {
    Hooks::s_RegisterUserProxy = [] { Facade::RegisterProxy(std::make_shared<UserProxy>()); };
    Hooks::s_MakeParentDataCommand = [] { return std::make_shared<InitializeParentDataCommand>(); };
    Templates::Register<DataManager>("DataManager");
    Templates::Register<RemoteDataManager>("RemoteDataManager");
}

} // namespace Quillon::Kinetra
