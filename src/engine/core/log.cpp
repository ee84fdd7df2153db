#include "engine/core/log.h"

#include <fmt/format.h>

namespace Quillon::Log {
namespace {

Sink s_Sink;

} // namespace

void Write(Level pLevel, std::string_view pLine) {
    if (s_Sink) {
        s_Sink(pLevel, pLine);
        return;
    }
    const char* prefix = pLevel == Level::Error ? "error: " : pLevel == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, pLine).c_str(), stderr);
}

void Info(std::string_view pLine) {
    Write(Level::Info, pLine);
}

void Warning(std::string_view pLine) {
    Write(Level::Warning, pLine);
}

void Error(std::string_view pLine) {
    Write(Level::Error, pLine);
}

void SetSink(Sink pSink) {
    s_Sink = std::move(pSink);
}

} // namespace Quillon::Log
