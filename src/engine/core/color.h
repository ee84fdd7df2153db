#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int pR, int pG, int pB, int pA = 255) {
        return {pR / 255.f, pG / 255.f, pB / 255.f, pA / 255.f};
    }
    /// Color::Rgb(0x013368)
    static constexpr Color Rgb(unsigned pRgb) { return Bytes(pRgb >> 16 & 255, pRgb >> 8 & 255, pRgb & 255); }
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view pHex);

    /// "RRGGBB" in upper case.
    std::string ToHex() const;
    constexpr Color WithAlpha(float pAlpha) const { return {r, g, b, pAlpha}; }
    bool operator==(const Color&) const = default;
};

} // namespace Quillon
