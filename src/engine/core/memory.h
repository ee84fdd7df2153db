#pragma once

#include <cstddef>

/// What the allocator keeps of freed memory. Without a GPU, drawing allocates large blocks every frame, so it keeps
/// much.
namespace Quillon::Memory {

/// Hands what lies free back to the system.
void HandBack();
/// The same, when more than so many bytes lie free.
void HandBackBeyond(std::size_t pBytes);

} // namespace Quillon::Memory
