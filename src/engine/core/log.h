#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Quillon::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level pLevel, std::string_view pLine);
void Info(std::string_view pLine);
void Warning(std::string_view pLine);
void Error(std::string_view pLine);

/// Sends the lines elsewhere than to the standard error stream; an empty sink restores that.
void SetSink(Sink pSink);

/// Runs a callback. If it throws, the error is logged and the caller goes on.
template <class F>
void Guarded(F&& pCallback) {
    try {
        pCallback();
    } catch (const std::exception& error) {
        Error(error.what());
    }
}

} // namespace Quillon::Log
