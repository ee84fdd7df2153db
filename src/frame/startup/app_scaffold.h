#pragma once

#include "engine/scene/component.h"
#include "frame/bus/relay_mediator.h"

namespace Quillon::Kinetra {

/// The boot object: sets up the logger and the default bundle, registers the commands and asks for the splash.
class AppScaffold final : public Component {
    void OnCreated() override;
    void OnStart() override;

    Property<std::string> _defaultBundleType{this, "defaultBundleType"};
    Property<std::string> _firstPostSplashView{this, "firstPostSplashView"};
    Property<bool> _showLogs{this, "showLogs"};
    Property<bool> _showWarnings{this, "showWarnings"};
    Property<bool> _colouredLog{this, "colouredLog"};
    std::shared_ptr<RelayMediator> _mediator;
};

} // namespace Quillon::Kinetra
