/*
 * Prepares logging, the default bundle type and the startup commands when the object is created,
 * then requests the splash view when it starts. The mediator doubles as the sign that the setup
 * went through: OnCreated makes it only after the first view has been checked, and OnStart does
 * nothing without it.
 */
#include "frame/startup/app_scaffold.h"

#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/assets/load_asset_bundle_command.h"
#include "frame/rdebug.h"
#include "frame/startup/initialize_application.h"

namespace Quillon::Kinetra {

void AppScaffold::OnCreated() {
    // Both switches on give 6, both off give 0, which leaves errors alone.
    RDebug::SetFilter((_showLogs ? RDebug::Logs : 0) | (_showWarnings ? RDebug::Warnings : 0));
    RDebug::SetColoured(_colouredLog);

    // A name that matches no view is treated like NONE and stops the setup below.
    const ViewName firstView = EnumFromName<ViewName>(_firstPostSplashView.Get()).value_or(ViewName::NONE);
    if (firstView == ViewName::ViewSplash) {
        RDebug::LogError(
            "<b>FATAL ERROR - First post splash view set to ViewSplash!</b> Use this class' inspector to change it.");
        return;
    }
    if (firstView == ViewName::NONE) {
        RDebug::LogError("<b>FATAL ERROR - No first post splash view set!</b> Use this class' inspector to set it.");
        return;
    }
    AssetManager::Instance().SetDefaultBundleType(
        EnumFromName<BundleType>(_defaultBundleType.Get()).value_or(BundleType::None));

    _mediator = std::make_shared<RelayMediator>("AppScaffoldMediator", *this);
    // The first view is stored in the application proxy, which is registered only while the
    // initialization runs, so this waits for the notification that follows.
    _mediator->Listen(Commands::INITIALIZE_APPLICATION_PROXY_COMPLETE,
                      [firstView] { Mediator::GetApplicationProxy()->SetFirstPostSplashView(firstView); });
    Facade::RegisterMediator(_mediator);
    Facade::RegisterCommand<InitializeApplicationCommandSequence>(Commands::INITIALIZE_APPLICATION);
    Facade::RegisterCommand<LoadAssetBundleCommand>(Commands::LOAD_ASSET_BUNDLE);
}

void AppScaffold::OnStart() {
    if (!_mediator)
        return;
    const auto token = std::make_shared<ViewToken>(ViewName::ViewSplash);
    token->SetTransitionOption(ViewToken::TransitionOption::AnimateInOutSimultaneous);
    Mediator::RequestLoadView(token);
}

} // namespace Quillon::Kinetra
