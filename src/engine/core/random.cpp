/*
 * Draws numbers from one Mersenne Twister that lasts for a run; Uuid bypasses it and asks Qt.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"
#include "engine/core/vector.h"

#include <QUuid>

namespace Quillon::Random {
namespace {

PerRun<std::mt19937> s_Generator;

} // namespace

std::mt19937& Generator() {
    return s_Generator;
}

int Range(int pMin, int pMax) {
    // The distribution includes both its ends, hence the -1: Range(0, 3) gives 0, 1 or 2.
    return pMax <= pMin ? pMin : std::uniform_int_distribution(pMin, pMax - 1)(Generator());
}

float Range(float pMin, float pMax) {
    return Lerp(pMin, pMax, static_cast<float>(static_cast<double>(Generator()()) / std::mt19937::max()));
}

std::string Uuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace Quillon::Random
