/*
 * Keeps frame time, which stands still between calls of AdvanceClock, apart from wall time, which
 * is asked of Engine::Outside() on each call.
 */
#include "engine/core/clock.h"

#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "engine/frame_steps.h"

namespace Quillon {
namespace {

struct Clock {
    float delta = 0;
    // A double, so that short frames still count when added to a long sum.
    double sinceStart = 0;
    std::int64_t frames = 0;
};

PerRun<Clock> s_Clock;

} // namespace

void FrameSteps::AdvanceClock(float pSeconds) {
    s_Clock->delta = pSeconds;
    s_Clock->sinceStart += pSeconds;
    ++s_Clock->frames;
}

float Time::Delta() {
    return s_Clock->delta;
}

double Time::SinceStart() {
    return s_Clock->sinceStart;
}

std::int64_t Time::FrameCount() {
    return s_Clock->frames;
}

QDateTime Time::UtcNow() {
    return Engine::Outside().UtcNow();
}

QDateTime Time::Now() {
    return UtcNow().toLocalTime();
}

QDate Time::Today() {
    return Now().date();
}

} // namespace Quillon
