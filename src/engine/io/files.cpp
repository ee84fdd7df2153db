#include "engine/io/files.h"

#include "engine/engine.h"

#include <QFile>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Quillon::Files {
namespace {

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

void SyncFolder(const std::filesystem::path& pFolder) {
    if (const int folder = ::open(pFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

const std::filesystem::path& DataFolder() {
    return Engine::Given().dataFolder;
}

const std::filesystem::path& StreamingFolder() {
    return Engine::Given().streamingFolder;
}

std::optional<std::string> Read(const std::filesystem::path& pPath) {
    return ReadAll(QFile(pPath));
}

std::optional<std::string> ReadResource(std::string_view pPath) {
    return ReadAll(QFile(":/" + QString::fromUtf8(pPath)));
}

WriteResult Write(const std::filesystem::path& pPath, std::string_view pBytes) {
    // A fixed name, so that a killed process leaves at most one behind.
    const std::string temporary = pPath.string() + ".new";
    ::unlink(temporary.c_str());
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool flushed = file >= 0 && WriteAll(file, pBytes) && ::fsync(file) == 0;
    int error = flushed ? 0 : errno;
    if (file >= 0 && ::close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), pPath.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {fmt::format("could not write {}: {}", pPath.string(), std::strerror(error))};
    }
    SyncFolder(pPath.parent_path());
    return {};
}

} // namespace Quillon::Files
