#pragma once

#include <csignal>
#include <sys/resource.h>

namespace Quillon::Kinetra {

/// While it lives, no file can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        const rlimit limit{100, _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t _oldHandler;
    rlimit _oldLimit{};
};

} // namespace Quillon::Kinetra
