/*
 * Converts colours to and from hexadecimal text.
 */
#include "engine/core/color.h"

#include "engine/core/vector.h"

#include <fmt/format.h>

#include <charconv>

namespace Quillon {

std::optional<Color> Color::Parse(std::string_view pHex) {
    if (pHex.starts_with('#'))
        pHex.remove_prefix(1);
    unsigned value = 0;
    const char* end = pHex.data() + pHex.size();
    // The parse must reach the end, so "12G456" is refused although it starts with valid digits.
    if ((pHex.size() != 6 && pHex.size() != 8) || std::from_chars(pHex.data(), end, value, 16).ptr != end)
        return std::nullopt;
    return pHex.size() == 6 ? Rgb(value) : Rgb(value >> 8).WithAlpha((value & 255) / 255.f);
}

std::string Color::ToHex() const {
    // Clamped first, as a channel above 1 could need three digits.
    const auto byte = [](float pChannel) { return RoundToInt(Clamp01(pChannel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

} // namespace Quillon
