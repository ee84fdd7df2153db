/*
 * Replaces the global operator new and delete so that each block taken through them adds one to a
 * shared counter, which Allocations() reads. Deletes leave the counter alone, so it tells blocks
 * taken, not blocks still held, and a caller works with the difference of two readings. Under the
 * address sanitizer nothing is replaced and the answer is empty.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts what the whole program takes from the heap. The sanitizers keep their own allocator.
#if !defined(__SANITIZE_ADDRESS__)

namespace {

std::atomic<long> s_Allocations{0};

void* Take(std::size_t pSize) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass here for a lack of memory, so an empty request
    // takes one byte.
    if (void* block = std::malloc(pSize ? pSize : 1))
        return block;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t pSize) {
    return Take(pSize);
}

void* operator new[](std::size_t pSize) {
    return Take(pSize);
}

void operator delete(void* pBlock) noexcept {
    std::free(pBlock);
}

void operator delete[](void* pBlock) noexcept {
    std::free(pBlock);
}

void operator delete(void* pBlock, std::size_t) noexcept {
    std::free(pBlock);
}

void operator delete[](void* pBlock, std::size_t) noexcept {
    std::free(pBlock);
}

namespace Quillon::Kinetra::Figure {

std::optional<long> Allocations() {
    return s_Allocations.load(std::memory_order_relaxed);
}

} // namespace Quillon::Kinetra::Figure

#else

namespace Quillon::Kinetra::Figure {

std::optional<long> Allocations() {
    return std::nullopt;
}

} // namespace Quillon::Kinetra::Figure

#endif
