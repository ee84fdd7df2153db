#pragma once

// Stands in for the app's logger, which takes each line's caller from std::source_location, and clang 14 has none to
// give with this standard library. The readers' lines go to the engine's log without their caller.
#include "engine/core/log.h"

namespace Quillon::Kinetra {

struct RDebug {
    static void Log(std::string_view pMessage, const auto&...) { Quillon::Log::Info(pMessage); }
    static void LogWarning(std::string_view pMessage, const auto&...) { Quillon::Log::Warning(pMessage); }
    static void LogError(std::string_view pMessage, const auto&...) { Quillon::Log::Error(pMessage); }
};

} // namespace Quillon::Kinetra
