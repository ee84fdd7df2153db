#pragma once

#include <fmt/format.h>

#include <algorithm>

namespace Quillon::Kinetra {

inline constexpr int SECONDS_PER_MINUTE = 60;

/// Drops the fraction. What is below zero counts as zero.
inline int WholeSeconds(double pSeconds) {
    return static_cast<int>(std::max(pSeconds, 0.0));
}

/// "04:59"
inline std::string ClockText(int pSeconds) {
    return fmt::format("{:02}:{:02}", pSeconds / SECONDS_PER_MINUTE, pSeconds % SECONDS_PER_MINUTE);
}

} // namespace Quillon::Kinetra
