#include "engine/core/log.h"

#include <fmt/format.h>

namespace Quillon::Log {
namespace {

Sink s_Sink;

/// A line as it is written: a text from outside, such as a link, a service's message or a file name, may hold
/// control characters, which would start a line of their own or move a terminal's cursor. They are written escaped, and
/// so is the backslash, so that a text that holds one followed by "n" does not read as a newline.
std::string Escaped(std::string_view pLine) {
    std::string line;
    line.reserve(pLine.size());
    for (size_t at = 0; at < pLine.size(); ++at) {
        const auto byte = static_cast<unsigned char>(pLine[at]);
        // The controls beyond ASCII are two bytes in UTF-8, from C2 80 to C2 9F.
        const bool wide = byte == 0xC2 && at + 1 < pLine.size() && static_cast<unsigned char>(pLine[at + 1]) < 0xA0 &&
                          static_cast<unsigned char>(pLine[at + 1]) >= 0x80;
        if (byte == '\\')
            line += "\\\\";
        else if (byte == '\n')
            line += "\\n";
        else if (byte == '\r')
            line += "\\r";
        else if (byte == '\t')
            line += "\\t";
        else if (byte < 0x20 || byte == 0x7F)
            line += fmt::format("\\x{:02x}", byte);
        else if (wide)
            line += fmt::format("\\u{:04x}", static_cast<unsigned char>(pLine[++at]));
        else
            line += pLine[at];
    }
    return line;
}

} // namespace

void Write(Level pLevel, std::string_view pLine) {
    const std::string line = Escaped(pLine);
    if (s_Sink) {
        s_Sink(pLevel, line);
        return;
    }
    const char* prefix = pLevel == Level::Error ? "error: " : pLevel == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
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
