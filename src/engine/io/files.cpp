#include "engine/io/files.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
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
#include <sys/stat.h>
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

/// The temporary file beside a path that WriteNow fills and renames at once: "store.json.new". Earlier versions also
/// used "store.json.new1" and so on. Neither is ever known to be whole, and what a killed run left of either goes.
std::string TemporaryName(const fs::path& pPath) {
    return pPath.string() + ".new";
}

/// The files that Write fills, beside the path: "store.json.new-1", "-2" and so on, in the order of the writes that
/// fill them. Each is made ahead, empty and for writing only; it is made readable once it holds a write whole, and
/// only then is it renamed over the path. So one that a killed run left readable is a whole write that had returned
/// and had not yet taken its place: the next run takes the last of them.
constexpr std::string_view SPARE_MARK = ".new-";

fs::path SpareName(const fs::path& pPath, std::uint64_t pOrder) {
    return pPath.string() + std::string(SPARE_MARK) + std::to_string(pOrder);
}

bool IsWhole(const fs::path& pSpare) {
    struct stat status {};
    return ::stat(pSpare.c_str(), &status) == 0 && (status.st_mode & S_IRUSR) != 0;
}

/// Puts the last whole write that a killed run left in the path's place, and removes everything else it left.
void TakeLeftovers(const fs::path& pPath) {
    const std::string name = pPath.filename().string();
    const auto number = [](std::string_view pText) -> std::optional<std::uint64_t> {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(pText.data(), pText.data() + pText.size(), value);
        return !pText.empty() && error == std::errc() && end == pText.data() + pText.size() ? std::optional(value)
                                                                                            : std::nullopt;
    };
    std::vector<fs::path> removed;
    std::optional<std::pair<std::uint64_t, fs::path>> last;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(pPath.parent_path(), error)) {
        const std::string other = entry.path().filename().string();
        if (!other.starts_with(name + ".new"))
            continue;
        const std::string_view rest = std::string_view(other).substr(name.size() + 4);
        const std::optional<std::uint64_t> order =
            rest.starts_with('-') ? number(rest.substr(1)) : std::optional<std::uint64_t>();
        if (order && IsWhole(entry.path()) && (!last || last->first < *order)) {
            if (last)
                removed.push_back(last->second);
            last.emplace(*order, entry.path());
        } else if (order || rest.empty() || number(rest)) {
            removed.push_back(entry.path());
        }
    }
    if (last) {
        if (::rename(last->second.c_str(), pPath.c_str()) == 0)
            Log::Info(fmt::format("{} takes the last save of the run before, which was on its way to it", name));
        else
            Log::Error(fmt::format("The last save of {} in the run before cannot take its place: {}", name,
                                   std::strerror(errno)));
    }
    for (const fs::path& other : removed)
        fs::remove(other, error);
}

/// A file put in its path's place, still open, and the file it replaced, if any, held open so that it is freed when
/// that is closed rather than inside the rename.
struct Replaced {
    int file = -1;
    int replaced = -1;
};

/// Writes the bytes to a temporary file beside the path, flushes it and puts it in the path's place. On failure the
/// old file is left whole.
std::variant<Replaced, WriteResult> Replace(const fs::path& pPath, std::string_view pBytes) {
    const std::string temporary = TemporaryName(pPath);
    ::unlink(temporary.c_str());
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    int error = file < 0 ? errno : 0;
    if (error == 0 && (!WriteAll(file, pBytes) || ::fsync(file) != 0))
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

/// An empty file made ahead beside a path, for writing only, for a write to fill.
struct Spare {
    fs::path path, name;
    int file = -1;
};

Spare MakeSpare(const fs::path& pPath, const fs::path& pName) {
    return {pPath, pName, ::open(pName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IWUSR)};
}

/// Fills a spare from its start, and makes it readable once the bytes are all in it. Room is taken ahead, so that a
/// full disk is told before any byte is written, and so that the rename over the old file need not wait for the new
/// one's blocks to be found on a busy disk; a file system without it writes as it goes. Touches no folder.
int Fill(int pFile, std::string_view pBytes) {
    if (!pBytes.empty() && ::fallocate(pFile, 0, 0, static_cast<off_t>(pBytes.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
        return errno;
    if (::lseek(pFile, 0, SEEK_SET) != 0 || !WriteAll(pFile, pBytes) || ::fchmod(pFile, S_IRUSR | S_IWUSR) != 0)
        return errno;
    return 0;
}

/// A write fills a file made ahead and returns: the file holds the bytes whole, and a run killed after that takes it
/// as it starts. A thread of its own then renames it over the path, flushes it and makes the next files ahead, so
/// that no frame waits for the disk or for a folder, which a busy disk can keep for seconds. Only the main thread
/// gives writes and reads what is kept for the paths; the thread sees only its line of work and the results that it
/// hands back.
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
        for (const auto& [path, spares] : _spares)
            for (const Spare& spare : spares)
                ::close(spare.file);
        for (const Spare& spare : _made)
            ::close(spare.file);
        s_Current = nullptr;
    }

    /// Deals once a run with what a killed run left beside the path.
    void Touch(const fs::path& pPath) {
        if (_touched.insert(pPath).second)
            TakeLeftovers(pPath);
    }

    WriteResult Write(const fs::path& pPath, std::string_view pBytes) {
        TakeResults();
        Touch(pPath);
        return Put(pPath, std::make_shared<const std::string>(pBytes));
    }

    WriteResult WriteNow(const fs::path& pPath, std::string_view pBytes) {
        Touch(pPath);
        // What is on its way to the path lands first, so that nothing older lands after this.
        Drain();
        auto replaced = Replace(pPath, pBytes);
        if (auto* failure = std::get_if<WriteResult>(&replaced))
            return std::move(*failure);
        const auto [file, old] = std::get<Replaced>(replaced);
        SyncFolder(pPath.parent_path());
        ::close(file);
        if (old >= 0)
            ::close(old);
        _paths.erase(pPath);
        _failing.erase(pPath);
        return {};
    }

    void Retry() {
        TakeResults();
        for (auto& [path, state] : _paths)
            if (state.lost)
                static_cast<void>(Put(path, state.bytes));
    }

    /// Waits until the thread has done all that it was given.
    void Drain() {
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _line.empty() && _wanted.empty() && !_working; });
        }
        TakeResults();
    }

    void Settle() {
        Drain();
        Retry();
        Drain();
        // The files made ahead go, so that a run leaves nothing but its files.
        for (auto& [path, spares] : _spares)
            for (const Spare& spare : std::exchange(spares, {})) {
                ::close(spare.file);
                ::unlink(spare.name.c_str());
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
    /// So many files are kept made ahead for each path, enough for a write every second while the disk keeps the
    /// thread for a few.
    static constexpr size_t SPARES = 4;

    /// A whole file to rename over its path and flush.
    struct Flush {
        Spare spare;
        std::uint64_t generation = 0;
        /// Whole files of earlier writes that this one overtook in the line: they go unrenamed.
        std::vector<Spare> overtaken;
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
    };

    static void CloseAll(const Flush& pFlush) {
        ::close(pFlush.spare.file);
        for (const Spare& other : pFlush.overtaken)
            ::close(other.file);
    }

    WriteResult Put(const fs::path& pPath, const std::shared_ptr<const std::string>& pBytes) {
        std::deque<Spare>& spares = _spares[pPath];
        Spare spare;
        if (!spares.empty()) {
            spare = std::move(spares.front());
            spares.pop_front();
        } else {
            // Only the first write of a path in a run, or one that finds the thread far behind, makes its own, past
            // any number that a killed process of this run left.
            do
                spare = MakeSpare(pPath, SpareName(pPath, ++_orders[pPath]));
            while (spare.file < 0 && errno == EEXIST);
            if (spare.file < 0)
                return Failure(pPath, errno);
        }
        if (const int error = Fill(spare.file, *pBytes); error != 0) {
            // Emptied, it is made ahead again.
            if (::ftruncate(spare.file, 0) == 0 && ::fchmod(spare.file, S_IWUSR) == 0) {
                spares.push_front(std::move(spare));
            } else {
                ::close(spare.file);
                ::unlink(spare.name.c_str());
            }
            return Failure(pPath, error);
        }
        PathState& state = _paths[pPath];
        state = {pBytes, ++_generations, false};
        std::vector<fs::path> wanted;
        for (size_t count = spares.size() + _asked[pPath]; count < SPARES; ++count)
            wanted.push_back(SpareName(pPath, ++_orders[pPath]));
        _asked[pPath] += wanted.size();
        Give({std::move(spare), state.generation, {}}, std::move(wanted));
        return {};
    }

    void Give(Flush pFlush, std::vector<fs::path> pWanted) {
        {
            const std::lock_guard lock(_mutex);
            for (fs::path& name : pWanted)
                _wanted.emplace_back(pFlush.spare.path, std::move(name));
            // One still waiting in line is overtaken: its bytes are no longer the path's.
            const auto waiting = std::ranges::find(
                _line, pFlush.spare.path, [](const Flush& pOther) -> const fs::path& { return pOther.spare.path; });
            if (waiting != _line.end()) {
                pFlush.overtaken = std::move(waiting->overtaken);
                pFlush.overtaken.push_back(std::move(waiting->spare));
                *waiting = std::move(pFlush);
            } else {
                _line.push_back(std::move(pFlush));
            }
            if (!_thread)
                _thread = std::make_unique<std::thread>([this] { Run(); });
        }
        _changed.notify_all();
    }

    /// What the thread found and made, on the main thread.
    void TakeResults() {
        std::vector<Result> results;
        std::vector<Spare> made;
        {
            const std::lock_guard lock(_mutex);
            results.swap(_results);
            made.swap(_made);
        }
        for (Spare& spare : made) {
            --_asked[spare.path];
            if (spare.file >= 0)
                _spares[spare.path].push_back(std::move(spare));
        }
        for (const Result& result : results) {
            const auto found = _paths.find(result.path);
            // A later write has taken the path since; its own flush tells.
            if (found == _paths.end() || found->second.generation != result.generation)
                continue;
            if (result.error == 0) {
                _paths.erase(found);
                _failing.erase(result.path);
                continue;
            }
            found->second.lost = true;
            // Told once, until a write of the path lands again.
            if (_failing.insert(result.path).second) {
                const WriteResult failure = Failure(result.path, result.error);
                Log::Error(
                    fmt::format("A file did not reach the disk and is kept to be written again: {}", failure.error));
                onLost(result.path, failure);
            }
        }
    }

    /// Makes what the main thread asked for ahead. Called with the lock held, which it lets go meanwhile.
    void MakeWanted(std::unique_lock<std::mutex>& pLock) {
        while (!_wanted.empty()) {
            const auto [path, name] = std::move(_wanted.front());
            _wanted.pop_front();
            pLock.unlock();
            Spare spare = MakeSpare(path, name);
            pLock.lock();
            _made.push_back(std::move(spare));
        }
    }

    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return !_line.empty() || !_wanted.empty() || _stopping; });
            _working = true;
            MakeWanted(lock);
            if (_line.empty()) {
                _working = false;
                _changed.notify_all();
                if (_stopping)
                    return;
                continue;
            }
            const Flush flush = std::move(_line.front());
            _line.pop_front();
            lock.unlock();
            const fs::path& path = flush.spare.path;
            for (const Spare& other : flush.overtaken) {
                ::close(other.file);
                ::unlink(other.name.c_str());
            }
            // The replaced file is held open, so that it is freed when this closes it rather than inside the rename.
            const int replaced = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            int error = ::rename(flush.spare.name.c_str(), path.c_str()) == 0 ? 0 : errno;
            if (error != 0)
                ::unlink(flush.spare.name.c_str());
            // The next writes find their files while this one waits for the disk.
            lock.lock();
            MakeWanted(lock);
            lock.unlock();
            if (error == 0 && ::fsync(flush.spare.file) != 0)
                error = errno;
            if (::close(flush.spare.file) != 0 && error == 0)
                error = errno;
            if (error == 0)
                SyncFolder(path.parent_path());
            if (replaced >= 0)
                ::close(replaced);
            lock.lock();
            _working = false;
            _results.push_back({path, flush.generation, error});
            if (QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    &_mailbox, [this] { TakeResults(); }, Qt::QueuedConnection);
            _changed.notify_all();
        }
    }

    /// A process forked from this one has only the thread that forked: it starts a thread of its own, and makes files
    /// of its own, since the work under way and the files made ahead are the parent's.
    static void BeforeFork() {
        if (s_Current)
            s_Current->_mutex.lock();
    }
    static void AfterForkInParent() {
        if (s_Current)
            s_Current->_mutex.unlock();
    }
    static void AfterForkInChild() {
        if (Writer* writer = s_Current) {
            // The thread is not in this process, and cannot be joined or let go: only forgotten.
            static_cast<void>(writer->_thread.release());
            for (const Flush& flush : writer->_line)
                CloseAll(flush);
            writer->_line.clear();
            writer->_wanted.clear();
            for (const Spare& spare : writer->_made)
                ::close(spare.file);
            writer->_made.clear();
            for (auto& [path, spares] : writer->_spares)
                for (const Spare& spare : std::exchange(spares, {}))
                    ::close(spare.file);
            writer->_asked.clear();
            // Its files are told apart from the parent's, and from those of its other children, by their numbers.
            for (auto& [path, order] : writer->_orders)
                order += static_cast<std::uint64_t>(::getpid()) << 32;
            writer->_working = false;
            writer->_mutex.unlock();
        }
    }

    /// Lives on the thread that made the writer, the one that gives the writes.
    QObject _mailbox;
    std::map<fs::path, PathState> _paths;
    std::uint64_t _generations = 0;
    /// The paths whose leftovers from an earlier run have been dealt with in this one.
    std::set<fs::path> _touched;
    /// For each path, the files made ahead and ready, the number of the last one named, and how many are asked for.
    std::map<fs::path, std::deque<Spare>> _spares;
    std::map<fs::path, std::uint64_t> _orders;
    std::map<fs::path, size_t> _asked;
    /// The paths whose last write did not land, which has been told.
    std::set<fs::path> _failing;

    // Shared with the thread.
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Flush> _line;
    /// Files to make ahead, and those made.
    std::deque<std::pair<fs::path, fs::path>> _wanted;
    std::vector<Spare> _made;
    bool _working = false;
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
    s_Writer->Touch(pPath);
    if (const auto given = s_Writer->Given(pPath))
        return *given;
    return ReadAll(QFile(pPath));
}

bool Exists(const fs::path& pPath) {
    s_Writer->Touch(pPath);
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
    return s_Writer->Write(pPath, pBytes);
}

WriteResult WriteNow(const fs::path& pPath, std::string_view pBytes) {
    return s_Writer->WriteNow(pPath, pBytes);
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
