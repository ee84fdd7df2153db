/*
 * Measures time, processor time and memory for benchmarks, and prints each figure beside its
 * target. A missed target only changes the last word of the line, so no test result depends on it.
 * Play times whole frames through Milliseconds and condenses them into a rate and two long-frame
 * figures.
 */
#include "support/figures.h"

#include "engine/core/memory.h"

#include <QElapsedTimer>

#include <fstream>
#include <numeric>
#include <unistd.h>

namespace Quillon::Kinetra::Figure {
namespace {

void Print(std::string_view pWhat, double pValue, std::string_view pBound, double pTarget, std::string_view pUnit,
           bool pMet) {
    fmt::print("figure: {:<66} {:>9.2f} {:<9} {:>8} {:<6g} {}\n", pWhat, pValue, pUnit, pBound, pTarget,
               pMet ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace

void Under(std::string_view pWhat, double pValue, double pTarget, std::string_view pUnit) {
    Print(pWhat, pValue, "under", pTarget, pUnit, pValue < pTarget);
}

void AtLeast(std::string_view pWhat, double pValue, double pTarget, std::string_view pUnit) {
    Print(pWhat, pValue, "at least", pTarget, pUnit, pValue >= pTarget);
}

double Milliseconds(const Action& pWork) {
    QElapsedTimer timer;
    timer.start();
    pWork();
    return timer.nsecsElapsed() / 1e6;
}

double CpuMilliseconds(const Action& pWork) {
    const std::clock_t start = std::clock();
    pWork();
    return 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC;
}

double ResidentMebibytes() {
    long size = 0, resident = 0;
    // The second number in statm is the resident size in pages: 2560 pages of 4096 bytes come to
    // 10 MiB.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double RetainedMebibytes() {
    Memory::HandBack();
    return ResidentMebibytes();
}

Frames Play(Driver& pDriver, int pCount, const Action& pBeforeFrame) {
    // Drawn before timing starts, so that the cost of a first picture stays out of the figures.
    pDriver.Draw();
    std::vector<double> times;
    for (int frame = 0; frame < pCount; ++frame) {
        if (pBeforeFrame)
            pBeforeFrame();
        times.push_back(Milliseconds([&] {
            pDriver.Step();
            pDriver.Draw();
        }));
    }
    std::ranges::sort(times);
    // The list is in ascending order here: with 200 frames, index 198 is the 99th percentile and
    // the last entry the longest. pCount must be at least 1.
    return {1000 * pCount / std::reduce(times.begin(), times.end()), times[times.size() * 99 / 100], times.back()};
}

} // namespace Quillon::Kinetra::Figure
