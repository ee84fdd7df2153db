#include "engine/core/memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Quillon::Memory {

void HandBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void HandBackBeyond(std::size_t pBytes) {
#ifdef __GLIBC__
    if (mallinfo2().fordblks > pBytes)
        malloc_trim(0);
#else
    (void)pBytes;
#endif
}

} // namespace Quillon::Memory
