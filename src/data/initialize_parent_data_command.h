#pragma once

#include "frame/bus/command.h"

namespace Quillon::Kinetra {

/// The start-up step that loads the parent's and the teacher's data and registers their proxies.
class InitializeParentDataCommand final : public Command {
public:
    void Execute(const Notification& pNotification) override;
};

} // namespace Quillon::Kinetra
