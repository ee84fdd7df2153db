/*
 * Defines fsync and rename in the test program, so calls that resolve to these symbols arrive here
 * first. Each asks TakeFailure whether to fail and otherwise goes on to the next definition, which
 * dlsym finds. A FailingDisk arms the shared counters of one kind of call, and its destructor
 * disarms both kinds.
 */
#include "support/failing_disk.h"

#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace Quillon {
namespace {

struct Failures {
    std::atomic<int> left{0};
    std::atomic<int> error{0};
    std::atomic<int> failed{0};
};

Failures s_Failures[2];

bool TakeFailure(FailingDisk::Call pCall) {
    Failures& failures = s_Failures[static_cast<int>(pCall)];
    // A negative count is written back unchanged, so ALWAYS never runs out, while 2 goes to 1,
    // then 0, and later calls pass. A lost exchange reloads left, so two threads cannot take the
    // same failure.
    for (int left = failures.left.load(); left != 0;)
        if (failures.left.compare_exchange_weak(left, left < 0 ? left : left - 1)) {
            ++failures.failed;
            errno = failures.error;
            return true;
        }
    return false;
}

template <class Function>
Function* Real(const char* pName) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, pName));
}

} // namespace

FailingDisk::FailingDisk(Call pCall, int pError, int pTimes) {
    Failures& failures = s_Failures[static_cast<int>(pCall)];
    failures.failed = 0;
    failures.error = pError;
    // Armed last, so that a thread which sees the count also finds the error already set.
    failures.left = pTimes;
}

FailingDisk::~FailingDisk() {
    for (Failures& failures : s_Failures)
        failures.left = 0;
}

int FailingDisk::Failed(Call pCall) {
    return s_Failures[static_cast<int>(pCall)].failed;
}

} // namespace Quillon

extern "C" int fsync(int pFile) {
    static auto* const real = Quillon::Real<int(int)>("fsync");
    return Quillon::TakeFailure(Quillon::FailingDisk::Call::Flush) ? -1 : real(pFile);
}

extern "C" int rename(const char* pFrom, const char* pTo) noexcept {
    static auto* const real = Quillon::Real<int(const char*, const char*)>("rename");
    return Quillon::TakeFailure(Quillon::FailingDisk::Call::Rename) ? -1 : real(pFrom, pTo);
}
