#pragma once

#include <optional>

namespace Quillon::Kinetra::Figure {

/// How many blocks the program has taken from the heap with new so far; none where the sanitizers count instead.
std::optional<long> Allocations();

} // namespace Quillon::Kinetra::Figure
