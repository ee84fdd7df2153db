#include "engine/io/files.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <set>
#include <thread>
#include <unistd.h>
#include <variant>

namespace Quillon::Files {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadAll(QFile pFile) {
    if (!pFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = pFile.readAll();
    return pFile.error() == QFile::NoError ? std::optional(bytes.toStdString()) : std::nullopt;
}

bool WriteAll(int pFile, std::string_view pBytes) {
    while (!pBytes.empty()) {
        const ssize_t written = ::write(pFile, pBytes.data(), pBytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        pBytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

void SyncFolder(const fs::path& pFolder) {
    if (const int folder = ::open(pFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

std::string Failure(const fs::path& pPath, int pError) {
    return fmt::format("could not write {}: {}", pPath.string(), std::strerror(pError));
}

/// The temporary files beside a path are "store.json.new", "store.json.new1" and so on: a name is taken again as soon
/// as its write is done, so that there are never more than the writes still under way, and a killed process leaves
/// as few. What one left is removed before the path is first written again.
std::string TemporaryName(const fs::path& pPath, int pSlot) {
    return pPath.string() + ".new" + (pSlot == 0 ? std::string() : std::to_string(pSlot));
}

void RemoveLeftovers(const fs::path& pPath) {
    const std::string stem = pPath.filename().string() + ".new";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(pPath.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(stem) && std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                                                  [](unsigned char pChar) { return std::isdigit(pChar) != 0; }))
            fs::remove(entry.path(), error);
    }
}

/// A write whose bytes are in a temporary file beside its path, still open, waiting to take the path's place.
struct Landing {
    fs::path path;
    std::string temporary;
    int file = -1;
    int slot = 0;
};

/// Flushes the temporary file and puts it in the path's place. On failure it is removed and the old file left whole.
int Land(const Landing& pLanding) {
    int error = ::fsync(pLanding.file) == 0 ? 0 : errno;
    if (::close(pLanding.file) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(pLanding.temporary.c_str(), pLanding.path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(pLanding.temporary.c_str());
        return error;
    }
    SyncFolder(pLanding.path.parent_path());
    return 0;
}

/// Takes the writes to the disk one at a time, in the order given, on a thread of its own. What it finds wrong is
/// logged on the thread that gives the writes, since a log's sink need not be safe to call from another.
class Writer {
public:
    Writer() {
        static std::once_flag s_Forks;
        std::call_once(s_Forks, [] { pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild); });
        s_Current = this;
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        if (_thread)
            _thread->join();
        LogFailures();
        s_Current = nullptr;
    }

    WriteResult Write(const fs::path& pPath, std::string_view pBytes) {
        LogFailures();
        auto begun = Begin(pPath, pBytes);
        if (const int* error = std::get_if<int>(&begun))
            return {Failure(pPath, *error)};

        std::string earlier;
        {
            const std::lock_guard lock(_mutex);
            PathState& state = _paths[pPath];
            state.bytes = std::make_shared<const std::string>(pBytes);
            earlier = std::exchange(state.failure, {});
            // One still waiting in line is overtaken: the last one given wins, and no later one waits behind it.
            const auto waiting = std::ranges::find(_queue, pPath, &Landing::path);
            if (waiting != _queue.end()) {
                Discard(*waiting, state);
                *waiting = std::get<Landing>(std::move(begun));
            } else {
                _queue.push_back(std::get<Landing>(std::move(begun)));
                ++state.unfinished;
                if (!_thread)
                    _thread = std::make_unique<std::thread>([this] { Run(); });
            }
        }
        _changed.notify_all();
        return {std::move(earlier)};
    }

    WriteResult WriteNow(const fs::path& pPath, std::string_view pBytes) {
        Settle();
        auto begun = Begin(pPath, pBytes);
        const int* beginError = std::get_if<int>(&begun);
        const int error = beginError ? *beginError : Land(std::get<Landing>(begun));
        {
            const std::lock_guard lock(_mutex);
            PathState& state = _paths[pPath];
            if (!beginError)
                state.slots.erase(std::get<Landing>(begun).slot);
            // What is on the disk now is what was asked for, or the caller is told that it is not.
            state.failure.clear();
            ForgetIfIdle(pPath);
        }
        return {error == 0 ? std::string() : Failure(pPath, error)};
    }

    void Settle() {
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _queue.empty() && !_landing; });
        }
        LogFailures();
    }

    std::shared_ptr<const std::string> Given(const fs::path& pPath) {
        const std::lock_guard lock(_mutex);
        const auto found = _paths.find(pPath);
        return found == _paths.end() ? nullptr : found->second.bytes;
    }

private:
    struct PathState {
        /// The bytes last given while any write to the path is unfinished.
        std::shared_ptr<const std::string> bytes;
        int unfinished = 0;
        std::set<int> slots;
        /// A failure on the way to the disk that no caller has been told of yet.
        std::string failure;
    };

    /// Writes the bytes to a temporary file, or gives the error.
    std::variant<Landing, int> Begin(const fs::path& pPath, std::string_view pBytes) {
        Landing landing{pPath};
        bool first = false;
        {
            const std::lock_guard lock(_mutex);
            std::set<int>& slots = _paths[pPath].slots;
            while (slots.contains(landing.slot))
                ++landing.slot;
            slots.insert(landing.slot);
            first = _written.insert(pPath).second;
        }
        if (first)
            RemoveLeftovers(pPath);
        landing.temporary = TemporaryName(pPath, landing.slot);
        ::unlink(landing.temporary.c_str());
        landing.file = ::open(landing.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (landing.file >= 0 && WriteAll(landing.file, pBytes))
            return landing;

        const int error = errno;
        if (landing.file >= 0) {
            ::close(landing.file);
            ::unlink(landing.temporary.c_str());
        }
        const std::lock_guard lock(_mutex);
        _paths[pPath].slots.erase(landing.slot);
        ForgetIfIdle(pPath);
        return error;
    }

    /// A write overtaken before it was begun on. Called with the lock held.
    static void Discard(const Landing& pLanding, PathState& pState) {
        ::close(pLanding.file);
        ::unlink(pLanding.temporary.c_str());
        pState.slots.erase(pLanding.slot);
    }

    /// Called with the lock held.
    void ForgetIfIdle(const fs::path& pPath) {
        const auto found = _paths.find(pPath);
        if (found != _paths.end() && found->second.unfinished == 0 && found->second.slots.empty() &&
            found->second.failure.empty())
            _paths.erase(found);
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return !_queue.empty() || _stopping; });
            if (_queue.empty())
                return;
            const Landing landing = std::move(_queue.front());
            _queue.pop_front();
            _landing = true;
            lock.unlock();
            const int error = Land(landing);
            lock.lock();
            _landing = false;
            PathState& state = _paths[landing.path];
            state.slots.erase(landing.slot);
            if (--state.unfinished == 0)
                state.bytes.reset();
            if (error != 0) {
                state.failure = Failure(landing.path, error);
                _failures.push_back(state.failure);
                if (QCoreApplication::instance())
                    QMetaObject::invokeMethod(
                        &_mailbox, [this] { LogFailures(); }, Qt::QueuedConnection);
            }
            ForgetIfIdle(landing.path);
            _changed.notify_all();
        }
    }

    /// A process forked from this one has only the thread that forked: the writes under way land first, and the new
    /// process starts a writer thread of its own.
    static void BeforeFork() {
        if (s_Current) {
            std::unique_lock lock(s_Current->_mutex);
            s_Current->_changed.wait(lock, [] { return s_Current->_queue.empty() && !s_Current->_landing; });
            lock.release();
        }
    }
    static void AfterForkInParent() {
        if (s_Current)
            s_Current->_mutex.unlock();
    }
    static void AfterForkInChild() {
        if (s_Current) {
            // The thread is not in this process, and cannot be joined or let go: only forgotten.
            static_cast<void>(s_Current->_thread.release());
            s_Current->_mutex.unlock();
        }
    }

    void LogFailures() {
        std::vector<std::string> failures;
        {
            const std::lock_guard lock(_mutex);
            failures.swap(_failures);
        }
        for (const std::string& failure : failures)
            Log::Error(fmt::format("A file was not saved and keeps what it held before: {}", failure));
    }

    /// Lives on the thread that made the writer, the one that gives the writes.
    QObject _mailbox;
    std::mutex _mutex;
    std::condition_variable _changed;
    /// Given and not yet begun on, at most one for each path.
    std::deque<Landing> _queue;
    bool _landing = false;
    bool _stopping = false;
    std::map<fs::path, PathState> _paths;
    /// The paths written in this run, whose leftovers from an earlier one are gone.
    std::set<fs::path> _written;
    std::vector<std::string> _failures;
    std::unique_ptr<std::thread> _thread;

    /// The writer of the run, for a fork: it comes and goes with it.
    static inline Writer* s_Current = nullptr;
};

PerRun<Writer> s_Writer;

} // namespace

const fs::path& DataFolder() {
    return Engine::Given().dataFolder;
}

const fs::path& StreamingFolder() {
    return Engine::Given().streamingFolder;
}

std::optional<std::string> Read(const fs::path& pPath) {
    if (const auto given = s_Writer->Given(pPath))
        return *given;
    return ReadAll(QFile(pPath));
}

bool Exists(const fs::path& pPath) {
    std::error_code error;
    return s_Writer->Given(pPath) || fs::exists(pPath, error) || error;
}

bool Pending(const fs::path& pPath) {
    return s_Writer->Given(pPath) != nullptr;
}

std::optional<std::string> ReadResource(std::string_view pPath) {
    return ReadAll(QFile(":/" + QString::fromUtf8(pPath)));
}

WriteResult Write(const fs::path& pPath, std::string_view pBytes) {
    return s_Writer->Write(pPath, pBytes);
}

WriteResult WriteNow(const fs::path& pPath, std::string_view pBytes) {
    return s_Writer->WriteNow(pPath, pBytes);
}

void Settle() {
    s_Writer->Settle();
}

} // namespace Quillon::Files
