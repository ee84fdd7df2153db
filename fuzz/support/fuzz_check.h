/*
 * Lets a fuzz run end at the first condition that fails, and hands the fuzzer's raw input to the
 * readers as text.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

/// Stops the run at a broken promise, so that the fuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: this does not hold: %s\n", __FILE__, __LINE__, #condition);                   \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace Quillon::Kinetra::Fuzz {

// Views the bytes in place without copying them, so the result is good only while the fuzzer's
// buffer lives. The length goes along with the pointer, so a zero byte within the input does not
// end the text.
inline std::string_view Text(const uint8_t* pData, size_t pSize) {
    return {reinterpret_cast<const char*>(pData), pSize};
}

} // namespace Quillon::Kinetra::Fuzz
