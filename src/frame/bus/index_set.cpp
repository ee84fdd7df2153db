/*
 * Stores a set of whole numbers as a sorted list of ranges with a gap between neighbours. AddRange
 * rebuilds that form after each insertion, and RemoveRange goes back through it to return what is
 * left on either side of a cut. The lookups rely on this form.
 */
#include "frame/bus/index_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace Quillon::Kinetra {

bool Range::Merge(Range pOther) {
    if (pOther.Index < Index || pOther.Index > End())
        return false;
    // The larger length wins, so 0-9 taking in 3-4 stays 0-9 instead of shrinking.
    Length = std::max(Length, pOther.End() - Index);
    return true;
}

bool Range::Remove(Range pOther) {
    // Refusing a range as long as this one keeps at least one number in it.
    if (pOther.Length >= Length || (pOther.Index != Index && pOther.End() != End()))
        return false;
    if (pOther.Index == Index)
        Index = pOther.End();
    Length -= pOther.Length;
    return true;
}

std::string Range::ToString() const {
    return Length < 2 ? std::to_string(Index) : fmt::format("{}-{}", Index, End() - 1);
}

int IndexSet::Count() const {
    return std::accumulate(_ranges.begin(), _ranges.end(), 0,
                           [](int pSum, Range pRange) { return pSum + pRange.Length; });
}

std::optional<Range> IndexSet::FirstRange() const {
    return _ranges.empty() ? std::nullopt : std::optional(_ranges.front());
}

std::optional<Range> IndexSet::LastRange() const {
    return _ranges.empty() ? std::nullopt : std::optional(_ranges.back());
}

bool IndexSet::HasRange(Range pRange) const {
    // Stored ranges never touch, so a range that is wholly in the set lies inside a single one of
    // them.
    return std::ranges::any_of(_ranges, [&](Range pStored) { return pStored.Contains(pRange); });
}

void IndexSet::AddRange(Range pRange) {
    // RemoveRange counts on this when a cut reaches an end and leaves an empty piece.
    if (pRange.Length <= 0)
        return;
    // Merge only looks forward, so the new range has to go in by start. Adding 4-6 to 1-3 and 7-9
    // then joins all three into 1-9 in one pass.
    _ranges.insert(std::ranges::upper_bound(_ranges, pRange.Index, {}, &Range::Index), pRange);
    std::vector<Range> joined;
    for (const Range range : _ranges)
        if (joined.empty() || !joined.back().Merge(range))
            joined.push_back(range);
    _ranges = std::move(joined);
}

bool IndexSet::RemoveRange(Range pRange) {
    const auto found = std::ranges::find_if(_ranges, [&](Range pStored) { return pStored.Contains(pRange); });
    if (found == _ranges.end())
        return false;
    // A copy, because the erase invalidates the iterator. Taking 4-5 out of 1-9 puts back 1-3 and
    // 6-9.
    const Range whole = *found;
    _ranges.erase(found);
    AddRange({whole.Index, pRange.Index - whole.Index});
    AddRange({pRange.End(), whole.End() - pRange.End()});
    return true;
}

int IndexSet::RemoveFirstIndex() {
    // For an empty set this is NO_INDEX, which RemoveIndex does not find, so it is returned with
    // nothing changed.
    const int index = FirstIndex();
    RemoveIndex(index);
    return index;
}

int IndexSet::RemoveLastIndex() {
    const int index = LastIndex();
    RemoveIndex(index);
    return index;
}

void IndexSet::EnumerateIndexes(const std::function<void(int)>& pVisit) const {
    // The visitor must not change the set, since that would replace the ranges being walked.
    for (const Range range : _ranges)
        for (int index = range.Index; index < range.End(); ++index)
            pVisit(index);
}

void IndexSet::EnumerateRanges(const std::function<void(Range)>& pVisit) const {
    std::ranges::for_each(_ranges, pVisit);
}

} // namespace Quillon::Kinetra
