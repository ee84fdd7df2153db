#pragma once

#include <algorithm>

namespace Quillon::Kinetra {

/// How much room a tab's thumbnails want, in canvas units.
struct TrayMetrics {
    float keptFreeLandscape;
    float keptFreePortrait;
    float slotWidth;
    /// With less than this left over, the page gives up a slot so that the next page can be seen to follow.
    float tightBelow;
    float tightSlotWidth;
};

inline constexpr TrayMetrics OUTFIT_METRICS{800, 150, 310, 160, 330};
inline constexpr TrayMetrics WIDE_METRICS{650, 0, 500, 250, 520};

/// A tab cut into pages for one canvas.
struct TrayLayout {
    static constexpr float SECONDS_PER_SLOT = 0.08f;

    static TrayLayout For(const TrayMetrics& pMetrics, float pCanvasWidth, bool pPortrait) {
        const float room = pCanvasWidth - (pPortrait ? pMetrics.keptFreePortrait : pMetrics.keptFreeLandscape);
        const int fitting = static_cast<int>(room / pMetrics.slotWidth);
        const bool tight = room - fitting * pMetrics.slotWidth < pMetrics.tightBelow;
        return {std::max(tight ? fitting - 1 : fitting, 1), tight ? pMetrics.tightSlotWidth : pMetrics.slotWidth};
    }

    float PageWidth() const { return perPage * slotWidth; }
    /// The row's offset that shows a page. A short last page ends where a full one would.
    float RestPosition(int pPage, int pItemsOnPage) const {
        return (perPage - pItemsOnPage) * slotWidth - pPage * PageWidth();
    }

    int perPage = 1;
    float slotWidth = 0;
};

} // namespace Quillon::Kinetra
