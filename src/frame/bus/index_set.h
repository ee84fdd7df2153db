#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::Kinetra {

/// The whole numbers from Index to Index + Length - 1.
struct Range {
    int Index = 0;
    int Length = 1;

    /// One past the last member.
    int End() const { return Index + Length; }
    bool ContainsIndex(int pIndex) const { return Index <= pIndex && pIndex < End(); }
    bool Contains(Range pOther) const { return pOther.Index >= Index && pOther.End() <= End(); }
    /// Takes in a range that starts within this one or right after it.
    bool Merge(Range pOther);
    /// Trims a range off one end, unless nothing would remain.
    bool Remove(Range pOther);
    /// "4" or "4-6".
    std::string ToString() const;
    bool operator==(const Range&) const = default;
};

/// A set of whole numbers, kept as sorted ranges that do not touch.
class IndexSet {
public:
    /// What an empty set answers for an index.
    static constexpr int NO_INDEX = std::numeric_limits<int>::min();

    int Count() const;
    int FirstIndex() const { return _ranges.empty() ? NO_INDEX : _ranges.front().Index; }
    int LastIndex() const { return _ranges.empty() ? NO_INDEX : _ranges.back().End() - 1; }
    std::optional<Range> FirstRange() const;
    std::optional<Range> LastRange() const;
    bool HasIndex(int pIndex) const { return HasRange({pIndex}); }
    bool HasRange(Range pRange) const;

    void AddIndex(int pIndex) { AddRange({pIndex}); }
    void AddRange(Range pRange);
    /// False, with no change, unless all of it is in the set.
    bool RemoveIndex(int pIndex) { return RemoveRange({pIndex}); }
    bool RemoveRange(Range pRange);
    int RemoveFirstIndex();
    int RemoveLastIndex();

    void EnumerateIndexes(const std::function<void(int)>& pVisit) const;
    void EnumerateRanges(const std::function<void(Range)>& pVisit) const;

private:
    std::vector<Range> _ranges;
};

} // namespace Quillon::Kinetra
