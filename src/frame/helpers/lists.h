#pragma once

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Quillon {

template <class List>
void Shuffle(List& pList) {
    for (int count = static_cast<int>(std::size(pList)); count > 1; --count)
        std::iter_swap(std::begin(pList) + Random::Range(0, count), std::begin(pList) + count - 1);
}

/// Moves one element to the end of another list. An index beyond the last throws; -1 is logged and moves nothing.
template <class T>
void MoveAt(std::vector<T>& pSource, int pIndex, std::vector<T>& pDestination) {
    if (pIndex == -1) {
        Log::Error("Index of element not found.");
        return;
    }
    pDestination.push_back(std::move(pSource.at(pIndex)));
    pSource.erase(pSource.begin() + pIndex);
}

/// Moves the first element that equals the given one.
template <class T>
void Move(std::vector<T>& pSource, const T& pElement, std::vector<T>& pDestination) {
    const auto found = std::ranges::find(pSource, pElement);
    MoveAt(pSource, found == pSource.end() ? -1 : static_cast<int>(found - pSource.begin()), pDestination);
}

/// The last element arrives first.
template <class T>
void MoveAll(std::vector<T>& pSource, std::vector<T>& pDestination) {
    std::move(pSource.rbegin(), pSource.rend(), std::back_inserter(pDestination));
    pSource.clear();
}

/// {a = '1', b = '2'}
template <class Map>
std::string ToDebugString(const Map& pDictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : pDictionary)
        entries.push_back(fmt::format("{0} = '{1}'", key, value));
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

} // namespace Quillon
