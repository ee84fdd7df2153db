#pragma once

#include "support/app.h"

/// For the cases in bench/, which print figures beside their targets and never fail for missing one.
namespace Quillon::Kinetra::Figure {

void Under(std::string_view pWhat, double pValue, double pTarget, std::string_view pUnit);
void AtLeast(std::string_view pWhat, double pValue, double pTarget, std::string_view pUnit);

/// Real time that a piece of work takes.
double Milliseconds(const Action& pWork);
double CpuMilliseconds(const Action& pWork);
double ResidentMebibytes();
/// What stays resident once the allocator has handed back what lies free: for growth, which that slack would hide or
/// fake.
double RetainedMebibytes();

struct Frames {
    double perSecond, percentile99, longest;
};

/// Steps and draws frames as fast as they come, calling back before each. Times are in milliseconds.
Frames Play(Driver& pDriver, int pCount, const Action& pBeforeFrame = {});

} // namespace Quillon::Kinetra::Figure
