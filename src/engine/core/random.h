#pragma once

#include <random>
#include <string>

/// The app's one source of chance, seeded by the engine.
namespace Quillon::Random {

std::mt19937& Generator();
/// The upper bound is excluded; an empty range gives the lower bound.
int Range(int pMin, int pMax);
/// Both bounds are included.
float Range(float pMin, float pMax);
/// 36 characters, lower case. Never repeats, whatever the seed.
std::string Uuid();

/// A random element of a list that is not empty.
template <class List>
const auto& Pick(const List& pList) {
    return pList[Range(0, static_cast<int>(std::size(pList)))];
}

} // namespace Quillon::Random
