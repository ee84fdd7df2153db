#pragma once

#include "frame/bus/command.h"

namespace Quillon::Kinetra {

/// Asks the remote configuration whether this version of the app may still run. A check that fails in any way
/// requires no update. With no settings in the application model it asks nothing.
class LoadExternalConfigCommand final : public Command {
public:
    static constexpr float TIMEOUT_SECONDS = 15;

    /// Compares dotted numbers as far as both go. A version with any other part requires nothing.
    static bool IsForcedUpdateRequired(std::string_view pAppVersion, std::string_view pRequiredVersion);

    void Execute(const Notification& pNotification) override;

private:
    void ReadConfig(const std::string& pText);
    void Fail(std::string_view pError);

    std::string _url;
};

} // namespace Quillon::Kinetra
