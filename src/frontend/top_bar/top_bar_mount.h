#pragma once

#include "engine/scene/scene.h"
#include "frame/bus/relay_mediator.h"
#include "frontend/top_bar/persistent_hud.h"

namespace Quillon::Kinetra {

/// The top bar's place in the launch scene. The bar is made at the end of start-up, once its art has been loaded.
class TopBarMount final : public Component {
    void OnCreated() override {
        _mediator = std::make_shared<RelayMediator>("TopBarMountMediator", *this);
        _mediator->Listen(Commands::INITIALIZE_APPLICATION_COMPLETE, [this] {
            if (Object().Children().empty())
                Templates::Instantiate<PersistentHUD>("UI/Front/TopBar", Object());
        });
        Facade::RegisterMediator(_mediator);
    }

    std::shared_ptr<RelayMediator> _mediator;
};

} // namespace Quillon::Kinetra
