#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Quillon::Kinetra {

/// A single workout's time and what it has earned. Stars, points and the record all follow from this one clock.
struct WorkoutScore {
    static constexpr std::array STAR_TIMES{20, 30, 40, 50, 60, 120};
    static constexpr std::array STAR_POINTS{1000, 1000, 1000, 500, 500, 500};
    static constexpr int BONUS_POINTS_PER_STAR = 600;
    static constexpr int VICTORY_LAP_POINTS = 500;
    /// The lap is announced at this star, and won at the next.
    static constexpr int VICTORY_LAP_STAR = 5;

    double seconds = 0;
    bool isBonusWorkout = false;

    int Stars() const { return static_cast<int>(std::ranges::upper_bound(STAR_TIMES, seconds) - STAR_TIMES.begin()); }
    bool IsVictoryLap() const { return Stars() == std::ssize(STAR_TIMES); }
    int RegularPoints() const {
        return std::accumulate(STAR_POINTS.begin(), STAR_POINTS.begin() + Stars(), 0) +
               (isBonusWorkout ? Stars() * BONUS_POINTS_PER_STAR : 0);
    }
    int Points() const { return RegularPoints() + (IsVictoryLap() ? VICTORY_LAP_POINTS : 0); }
    /// Halves go to the even neighbour.
    int RecordedSeconds() const { return static_cast<int>(std::lrint(seconds)); }
};

} // namespace Quillon::Kinetra
