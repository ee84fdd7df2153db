#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists of ids as a profile stores them: "4:12:7".
namespace Quillon::Kinetra::IdList {

/// Skips any piece that is not a whole number.
std::vector<int> Parse(std::string_view pText);
std::string Join(const std::vector<int>& pIds);
/// Each id once, in order of first appearance.
std::vector<int> Distinct(const std::vector<int>& pIds);

} // namespace Quillon::Kinetra::IdList
