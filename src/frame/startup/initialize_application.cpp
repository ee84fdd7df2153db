/*
 * Lists the steps of startup and carries out the first, which registers the proxies. That step
 * comes first because later ones, such as loading the external configuration, ask for the
 * application proxy. The user proxy and the parent data command come from hooks and are left out
 * when these are not set.
 */
#include "frame/startup/initialize_application.h"

#include "frame/application_proxy.h"
#include "frame/assets/load_asset_bundle_command.h"
#include "frame/game_proxy.h"
#include "frame/hooks.h"
#include "frame/notifications.h"
#include "frame/startup/load_external_config_command.h"
#include "frame/startup/settings_commands.h"

namespace Quillon::Kinetra {

void InitializeApplicationProxyCommand::Execute(const Notification&) {
    Facade::RegisterProxy(std::make_shared<ApplicationProxy>());
    if (*Hooks::s_RegisterUserProxy)
        (*Hooks::s_RegisterUserProxy)();
    Facade::RegisterProxy(std::make_shared<GameProxy>());
    // Sent once all the proxies are registered and before the owner hears of success, since
    // listeners such as the app scaffold use the application proxy.
    SendNotification(Commands::INITIALIZE_APPLICATION_PROXY_COMPLETE);
    NotifyOwner(true);
}

void InitializeApplicationCommandSequence::Initialize() {
    AddSubcommand(std::make_shared<InitializeApplicationProxyCommand>());
    if (*Hooks::s_MakeParentDataCommand)
        AddSubcommand((*Hooks::s_MakeParentDataCommand)());
    AddSubcommand(std::make_shared<LoadExternalConfigCommand>());
    AddSubcommand(std::make_shared<LoadSettingsCommand>());
    AddSubcommand(std::make_shared<LoadAssetBundleCommandSequence>());
}

void InitializeApplicationCommandSequence::Complete(bool pSuccess) {
    CommandSequence::Complete(pSuccess);
    // Sent after failure too; the body tells which it was.
    SendNotification(Commands::INITIALIZE_APPLICATION_COMPLETE, pSuccess);
}

} // namespace Quillon::Kinetra
