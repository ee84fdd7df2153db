#pragma once

#include "data/records.h"

namespace Quillon::Kinetra {

/// One segment of a compound run. A break comes before it.
struct WorkoutInfo {
    Defines::Workouts workout{};
    int length = 0; ///< Seconds.
};

/// The segments that fill a compound workout. They are played from the last to the first.
class CompoundPlan {
public:
    CompoundPlan() = default;
    /// Draws the order and the lengths at random, using every workout before any comes again.
    explicit CompoundPlan(const Defines::CompoundWorkout& pWorkout);

    const std::vector<WorkoutInfo>& Segments() const { return _segments; }
    /// With every break.
    int TotalSeconds() const;
    /// One record for each workout, with its seconds summed and no completion time.
    std::vector<ChildActivityDataModel> Session() const;
    /// The text of the results e-mail.
    std::string CreateWorkoutSummary() const;

private:
    std::vector<WorkoutInfo> _segments;
};

} // namespace Quillon::Kinetra
