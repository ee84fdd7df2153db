/*
 * Classes the screen by the ratio of its long side to its short one and derives the margins for
 * rounded corners. AspectRatio stores the class, which HasRoundedCorners then reads.
 */
#include "frame/helpers/screen_utility.h"

#include "engine/core/per_run.h"
#include "engine/input/input.h"

namespace Quillon::Kinetra::ScreenUtility {

namespace {

constexpr float SUPERPHONE_RATIO = 2;
constexpr float PHONE_RATIO = 1.51f;

PerRun<std::optional<AspectRatioType>> s_AspectRatioType;

} // namespace

float CalculateAspectRatio() {
    // Sorting the sides makes the ratio the same in portrait and landscape.
    const auto [shortSide, longSide] = std::minmax({Screen::Width(), Screen::Height()});
    return shortSide > 0 ? static_cast<float>(longSide) / shortSide : 0;
}

AspectRatioType AspectRatio() {
    // A stored class is kept even if the screen size changes later.
    if (!s_AspectRatioType->has_value()) {
        const float ratio = CalculateAspectRatio();
        // 1920 by 1080 gives 1.78, a Phone; 3 to 2 gives 1.5, just a Tablet.
        s_AspectRatioType = ratio >= SUPERPHONE_RATIO ? AspectRatioType::SuperPhone
                            : ratio >= PHONE_RATIO    ? AspectRatioType::Phone
                                                      : AspectRatioType::Tablet;
    }
    return s_AspectRatioType->value();
}

bool HasRoundedCorners() {
    return *s_AspectRatioType == AspectRatioType::SuperPhone;
}

RectOffset GetRoundedCornersMargins() {
    return HasRoundedCorners() ? GENERAL_SUPERPHONE_MARGINS : RectOffset();
}

} // namespace Quillon::Kinetra::ScreenUtility
