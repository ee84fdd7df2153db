#pragma once

#include "engine/core/event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Files {

/// The owner-only folder for everything the app stores.
const std::filesystem::path& DataFolder();
/// The read-only folder that ships with the program and holds the asset bundles.
const std::filesystem::path& StreamingFolder();

/// What was last written to the path, even one that has not reached the disk yet.
std::optional<std::string> Read(const std::filesystem::path& pPath);
/// False only when there is surely no file: one still to be written again is there.
bool Exists(const std::filesystem::path& pPath);
/// Whether the last write to the path did not reach the disk and is still to be written again, so that the file on
/// the disk may be older than Read.
bool Pending(const std::filesystem::path& pPath);
/// A file that is built into the program, by its path below content/: "data/AppSettings.json".
std::optional<std::string> ReadResource(std::string_view pPath);

struct [[nodiscard]] WriteResult {
    std::string error;
    /// The system's error number, 0 when it worked.
    int code = 0;
    explicit operator bool() const { return error.empty(); }
    /// Whether it failed for want of room: a full disk, a full quota or a file that may grow no further.
    bool NoRoom() const;
};

/// The one way to write a file: owner-only, whole or not at all. Before it returns, the bytes are in the old file's
/// place, so that a process that is killed after it keeps them, and a full disk or a file that may not be replaced
/// is told at once. A thread of its own then flushes them to the disk, so that no frame waits for the disk. A flush
/// that fails keeps the bytes in memory, where Read finds them, is told once through OnLost, and is written again by
/// Retry until it lands or a later write takes its place. Writes are given on the app's main thread.
WriteResult Write(const std::filesystem::path& pPath, std::string_view pBytes);
/// The same, but flushed when it returns: for a file that a library or another process opens next.
WriteResult WriteNow(const std::filesystem::path& pPath, std::string_view pBytes);
/// Writes again what did not reach the disk. The engine calls it every half minute while there is any.
void Retry();
/// Waits until every write given is flushed, and writes again once what was not. The engine does this as it stops.
void Settle();
/// Raised on the main thread when a write that had returned did not reach the disk: its path and why.
Event<const std::filesystem::path&, const WriteResult&>& OnLost();

} // namespace Quillon::Files
