#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quillon::Kinetra {

/// Picks one of its entries at random, each as often as its share of the weights.
template <class T>
class WeightedProbabilityList {
public:
    void Add(T pObject, float pProb) {
        if (std::ranges::count(_entries, pObject, &Entry::first) > 0)
            throw std::invalid_argument("WeightedProbabilityList already has this entry");
        _entries.emplace_back(std::move(pObject), pProb);
    }
    void Remove(const T& pObject) {
        std::erase_if(_entries, [&](const Entry& pEntry) { return pEntry.first == pObject; });
    }

    /// Gives T() if no entry has any weight.
    T GetRandom() const {
        if (_entries.empty())
            throw std::logic_error("WeightedProbabilityList has no entries!");
        float total = 0;
        for (const Entry& entry : _entries)
            total += entry.second;
        const float draw = Random::Range(0.f, total);
        float sum = 0;
        for (const auto& [object, weight] : _entries)
            if (sum += weight; weight > 0 && sum >= draw)
                return object;
        return T();
    }

private:
    using Entry = std::pair<T, float>;

    std::vector<Entry> _entries;
};

} // namespace Quillon::Kinetra
