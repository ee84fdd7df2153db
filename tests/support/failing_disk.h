#pragma once

#include <cerrno>

namespace Quillon {

/// While it lives, the next flushes or renames of files fail with the error given, as on a failing disk or a file
/// that may not be replaced. It takes the place of the system's own calls in the test program.
class FailingDisk {
public:
    enum class Call { Flush, Rename };
    static constexpr int ALWAYS = -1;

    explicit FailingDisk(Call pCall, int pError = EIO, int pTimes = 1);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// How many calls have failed so far.
    static int Failed(Call pCall);
};

} // namespace Quillon
