#pragma once

#include "engine/core/event.h"

#include <filesystem>
#include <string>

class QLocalServer;

namespace Quillon {

/// Keeps two processes from writing one data folder: a later start hands its link to the one that runs, and ends.
class SoleProcess {
public:
    explicit SoleProcess(const std::filesystem::path& pDataFolder);
    SoleProcess(const SoleProcess&) = delete;
    SoleProcess& operator=(const SoleProcess&) = delete;
    ~SoleProcess();

    /// True if the folder is now ours, false if the link, which may be empty, went to the process that has it.
    /// Throws if that process cannot be reached.
    bool ClaimOrHandOver(const std::string& pLink);

    /// Raised from the event loop with the link of each later start.
    Event<const std::string&> OnStartedAgain;

private:
    void Listen();
    bool HandOver(const std::string& pLink) const;
    std::string SocketPath() const;

    int _folder;
    std::unique_ptr<QLocalServer> _server;
};

} // namespace Quillon
