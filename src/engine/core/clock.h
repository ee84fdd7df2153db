#pragma once

#include <QDateTime>

#include <cstdint>

/// The app's one clock. Local time is in the process's zone, which the test driver sets.
namespace Quillon::Time {

/// The length of this frame in seconds. A long stall counts as one short frame.
float Delta();
/// The sum of all frames so far, in seconds.
double SinceStart();
std::int64_t FrameCount();

/// Wall time. Nothing else asks the system for the date.
QDateTime Now();
QDateTime UtcNow();
QDate Today();

} // namespace Quillon::Time
