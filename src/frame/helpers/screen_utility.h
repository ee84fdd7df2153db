#pragma once

namespace Quillon::Kinetra {

/// In canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

/// Classifies the screen by its shape.
namespace ScreenUtility {

enum class AspectRatioType { Tablet, Phone, SuperPhone, Undefined };

inline constexpr RectOffset GENERAL_SUPERPHONE_MARGINS{48, 48, 48, 48};

/// The long side over the short one.
float CalculateAspectRatio();
/// Decided on the first call, for the whole run.
AspectRatioType AspectRatio();
/// False until AspectRatio has been asked.
bool HasRoundedCorners();
RectOffset GetRoundedCornersMargins();

constexpr bool HasNotch() {
    return false;
}
constexpr bool HasVirtualHome() {
    return false;
}
constexpr bool IsIPhoneXScreen() {
    return false;
}

} // namespace ScreenUtility

} // namespace Quillon::Kinetra
