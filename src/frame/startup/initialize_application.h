#pragma once

#include "frame/bus/command_sequence.h"

namespace Quillon::Kinetra {

/// Registers the application, player and game proxies.
class InitializeApplicationProxyCommand final : public Command {
public:
    void Execute(const Notification& pNotification) override;
};

/// Everything that happens behind the splash, one step at a time.
class InitializeApplicationCommandSequence final : public CommandSequence {
    void Initialize() override;
    void Complete(bool pSuccess) override;
};

} // namespace Quillon::Kinetra
