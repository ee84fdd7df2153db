#pragma once

#include "frame/framework_enums.h"
#include "frame/top_bar.h"

namespace Quillon::Kinetra {

inline constexpr std::string_view HEADER_COLOUR = "013368";

/// How the top bar is arranged on one view.
struct BarLayout {
    HUDButtons buttons = {};
    /// What the back button is called. When empty it keeps its name.
    std::string_view backText = {};
    std::string_view header = {};
    std::string_view headerColour = HEADER_COLOUR;
    bool links = false;
    /// A higher one is read before the view.
    int readingPriority = 0;
};

/// None for a view that has no top bar.
std::optional<BarLayout> BarLayoutFor(ViewName pView, bool pTempUser);

} // namespace Quillon::Kinetra
