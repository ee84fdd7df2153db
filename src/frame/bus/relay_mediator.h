#pragma once

#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {

/// The mediator of a component that handles its notifications itself. Listen, then Facade::RegisterMediator.
class RelayMediator final : public Mediator {
public:
    using Mediator::Listen;
    using Mediator::Mediator;
};

} // namespace Quillon::Kinetra
