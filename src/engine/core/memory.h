#pragma once

/// What the allocator keeps of freed memory. Without a GPU, drawing allocates large blocks every frame, so it keeps
/// much.
namespace Quillon::Memory {

/// Hands what lies free back to the system.
void HandBack();

} // namespace Quillon::Memory
