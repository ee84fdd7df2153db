/*
 * Asks glibc to return free heap pages; with another C library HandBack does nothing.
 */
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

} // namespace Quillon::Memory
