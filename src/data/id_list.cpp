/*
 * Converts between colon-separated text and lists of ids, and removes repeats while keeping first
 * occurrences in order.
 */
#include "data/id_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Quillon::Kinetra::IdList {

std::vector<int> Parse(std::string_view pText) {
    std::vector<int> ids;
    while (!pText.empty()) {
        const std::string_view piece = pText.substr(0, pText.find(':'));
        int id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Only a piece that is a number to its last character counts: "3:x:5x::7" gives 3 and 7.
        if (error == std::errc{} && end == piece.data() + piece.size())
            ids.push_back(id);
        // The last piece has no colon after it, so the extra 1 must not run past the end.
        pText.remove_prefix(std::min(piece.size() + 1, pText.size()));
    }
    return ids;
}

std::string Join(const std::vector<int>& pIds) {
    return fmt::format("{}", fmt::join(pIds, ":"));
}

std::vector<int> Distinct(const std::vector<int>& pIds) {
    std::vector<int> distinct;
    for (const int id : pIds) {
        if (std::ranges::find(distinct, id) == distinct.end())
            distinct.push_back(id);
    }
    return distinct;
}

} // namespace Quillon::Kinetra::IdList
