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
#include <cstdint>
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
#include <vector>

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

WriteResult Failure(const fs::path& pPath, int pError) {
    return {fmt::format("could not write {}: {}", pPath.string(), std::strerror(pError)), pError};
}

/// The temporary file beside a path is "store.json.new". Earlier versions also used "store.json.new1" and so on;
/// what a killed run left of either is removed before the path is first written again.
std::string TemporaryName(const fs::path& pPath) {
    return pPath.string() + ".new";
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

/// A file put in its path's place, still open, and the file it replaced, if any, held open so that it is freed when
/// that is closed rather than inside the rename.
struct Replaced {
    int file = -1;
    int replaced = -1;
};

/// Writes the bytes to a temporary file beside the path and puts it in the path's place, flushed first if asked. On
/// failure the old file is left whole.
std::variant<Replaced, WriteResult> Replace(const fs::path& pPath, std::string_view pBytes, bool pFlush) {
    const std::string temporary = TemporaryName(pPath);
    ::unlink(temporary.c_str());
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    int error = file < 0 ? errno : 0;
    // Room taken ahead, so that a full disk is told before any byte is written and the rename over the old file need
    // not wait for the new one's blocks to be found on a busy disk. A file system without it writes as it goes.
    if (error == 0 && !pBytes.empty() && ::fallocate(file, 0, 0, static_cast<off_t>(pBytes.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        error = errno;
    if (error == 0 && (!WriteAll(file, pBytes) || (pFlush && ::fsync(file) != 0)))
        error = errno;
    const int replaced = error == 0 ? ::open(pPath.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (error == 0 && ::rename(temporary.c_str(), pPath.c_str()) != 0)
        error = errno;
    if (error == 0)
        return Replaced{file, replaced};
    if (replaced >= 0)
        ::close(replaced);
    if (file >= 0) {
        ::close(file);
        ::unlink(temporary.c_str());
    }
    return Failure(pPath, error);
}

/// Renames on the calling thread, so that a write that has returned is the path's, and flushes on a thread of its
/// own, so that no frame waits for the disk. Only the main thread gives writes and reads what is kept for the paths;
/// the flushing thread sees only its line of flushes and the results that it hands back.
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
        for (const Flush& flush : _line)
            CloseAll(flush);
        s_Current = nullptr;
    }

    WriteResult Write(const fs::path& pPath, std::string_view pBytes, bool pNow) {
        TakeResults();
        if (_written.insert(pPath).second)
            RemoveLeftovers(pPath);
        auto replaced = Replace(pPath, pBytes, pNow);
        if (auto* failure = std::get_if<WriteResult>(&replaced))
            return std::move(*failure);

        const auto [file, old] = std::get<Replaced>(replaced);
        if (pNow) {
            SyncFolder(pPath.parent_path());
            ::close(file);
            if (old >= 0)
                ::close(old);
            // What is on the disk now is what was asked for; a flush of an older write still under way is forgotten.
            _paths.erase(pPath);
            return {};
        }
        PathState& state = _paths[pPath];
        state = {std::make_shared<const std::string>(pBytes), ++_generations};
        Give({pPath, file, state.generation, {old}});
        return {};
    }

    void Retry() {
        TakeResults();
        for (auto& [path, state] : _paths) {
            if (!state.lost)
                continue;
            auto replaced = Replace(path, *state.bytes, false);
            if (const auto* done = std::get_if<Replaced>(&replaced)) {
                state.lost = false;
                state.generation = ++_generations;
                Give({path, done->file, state.generation, {done->replaced}});
            }
        }
    }

    void Settle() {
        for (int round = 0; round < 2; ++round) {
            {
                std::unique_lock lock(_mutex);
                _changed.wait(lock, [this] { return _line.empty() && !_flushing; });
            }
            TakeResults();
            if (round == 0)
                Retry();
        }
        for (const auto& [path, state] : _paths)
            if (state.lost)
                Log::Error(fmt::format("{} could not be flushed to the disk and may be lost in a power cut",
                                       path.filename().string()));
    }

    std::shared_ptr<const std::string> Given(const fs::path& pPath) const {
        const auto found = _paths.find(pPath);
        return found == _paths.end() ? nullptr : found->second.bytes;
    }

    bool Lost(const fs::path& pPath) const {
        const auto found = _paths.find(pPath);
        return found != _paths.end() && found->second.lost;
    }

    Event<const fs::path&, const WriteResult&> onLost;

private:
    /// A file in its path's place whose bytes are still to be flushed.
    struct Flush {
        fs::path path;
        int file = -1;
        std::uint64_t generation = 0;
        /// Files no longer in any path's place, closed once the flush is done, which frees them off the main thread.
        std::vector<int> closeAfter;
    };
    struct Result {
        fs::path path;
        std::uint64_t generation = 0;
        int error = 0;
    };
    /// A path whose last write is not known to be on the disk. Its bytes are kept until it is.
    struct PathState {
        std::shared_ptr<const std::string> bytes;
        std::uint64_t generation = 0;
        /// The flush failed, and the bytes are to be written again.
        bool lost = false;
        /// The failure of these bytes has been told.
        bool told = false;
    };

    static void CloseAll(const Flush& pFlush) {
        ::close(pFlush.file);
        for (const int other : pFlush.closeAfter)
            if (other >= 0)
                ::close(other);
    }

    void Give(Flush pFlush) {
        {
            const std::lock_guard lock(_mutex);
            // One still waiting in line is overtaken: the file it would flush is no longer the path's.
            const auto waiting = std::ranges::find(_line, pFlush.path, &Flush::path);
            if (waiting != _line.end()) {
                pFlush.closeAfter.push_back(waiting->file);
                pFlush.closeAfter.insert(pFlush.closeAfter.end(), waiting->closeAfter.begin(),
                                         waiting->closeAfter.end());
                *waiting = std::move(pFlush);
            } else {
                _line.push_back(std::move(pFlush));
            }
            if (!_thread)
                _thread = std::make_unique<std::thread>([this] { Run(); });
        }
        _changed.notify_all();
    }

    /// What the flushing thread found, on the main thread.
    void TakeResults() {
        std::vector<Result> results;
        {
            const std::lock_guard lock(_mutex);
            results.swap(_results);
        }
        for (const Result& result : results) {
            const auto found = _paths.find(result.path);
            // A later write has taken the path since; its own flush tells.
            if (found == _paths.end() || found->second.generation != result.generation)
                continue;
            if (result.error == 0) {
                _paths.erase(found);
                continue;
            }
            found->second.lost = true;
            if (!std::exchange(found->second.told, true)) {
                const WriteResult failure = Failure(result.path, result.error);
                Log::Error(
                    fmt::format("A file did not reach the disk and is kept to be written again: {}", failure.error));
                onLost(result.path, failure);
            }
        }
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return !_line.empty() || _stopping; });
            if (_line.empty())
                return;
            const Flush flush = std::move(_line.front());
            _line.pop_front();
            _flushing = true;
            lock.unlock();
            int error = ::fsync(flush.file) == 0 ? 0 : errno;
            if (::close(flush.file) != 0 && error == 0)
                error = errno;
            if (error == 0)
                SyncFolder(flush.path.parent_path());
            for (const int other : flush.closeAfter)
                if (other >= 0)
                    ::close(other);
            lock.lock();
            _flushing = false;
            _results.push_back({flush.path, flush.generation, error});
            if (QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    &_mailbox, [this] { TakeResults(); }, Qt::QueuedConnection);
            _changed.notify_all();
        }
    }

    /// A process forked from this one has only the thread that forked: it starts a flushing thread of its own, and
    /// the flushes under way are the parent's.
    static void BeforeFork() {
        if (s_Current)
            s_Current->_mutex.lock();
    }
    static void AfterForkInParent() {
        if (s_Current)
            s_Current->_mutex.unlock();
    }
    static void AfterForkInChild() {
        if (s_Current) {
            // The thread is not in this process, and cannot be joined or let go: only forgotten.
            static_cast<void>(s_Current->_thread.release());
            for (const Flush& flush : s_Current->_line)
                CloseAll(flush);
            s_Current->_line.clear();
            s_Current->_flushing = false;
            s_Current->_mutex.unlock();
        }
    }

    /// Lives on the thread that made the writer, the one that gives the writes.
    QObject _mailbox;
    std::map<fs::path, PathState> _paths;
    std::uint64_t _generations = 0;
    /// The paths written in this run, whose leftovers from an earlier one are gone.
    std::set<fs::path> _written;

    // Shared with the flushing thread.
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Flush> _line;
    bool _flushing = false;
    bool _stopping = false;
    std::vector<Result> _results;
    std::unique_ptr<std::thread> _thread;

    /// The writer of the run, for a fork: it comes and goes with it.
    static inline Writer* s_Current = nullptr;
};

PerRun<Writer> s_Writer;

} // namespace

bool WriteResult::NoRoom() const {
    return code == ENOSPC || code == EDQUOT || code == EFBIG;
}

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
    return s_Writer->Lost(pPath);
}

std::optional<std::string> ReadResource(std::string_view pPath) {
    return ReadAll(QFile(":/" + QString::fromUtf8(pPath)));
}

WriteResult Write(const fs::path& pPath, std::string_view pBytes) {
    return s_Writer->Write(pPath, pBytes, false);
}

WriteResult WriteNow(const fs::path& pPath, std::string_view pBytes) {
    return s_Writer->Write(pPath, pBytes, true);
}

void Retry() {
    s_Writer->Retry();
}

void Settle() {
    s_Writer->Settle();
}

Event<const fs::path&, const WriteResult&>& OnLost() {
    return s_Writer->onLost;
}

} // namespace Quillon::Files
