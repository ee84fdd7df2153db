#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon::Files {

/// The owner-only folder for everything the app stores.
const std::filesystem::path& DataFolder();
/// The read-only folder that ships with the program and holds the asset bundles.
const std::filesystem::path& StreamingFolder();

/// What was last written to the path, even while it is still on its way to the disk.
std::optional<std::string> Read(const std::filesystem::path& pPath);
/// False only when there is surely no file: one still on its way to the disk is there.
bool Exists(const std::filesystem::path& pPath);
/// Whether a write to the path has not reached the disk yet, so that the file on the disk is older than Read.
bool Pending(const std::filesystem::path& pPath);
/// A file that is built into the program, by its path below content/: "data/AppSettings.json".
std::optional<std::string> ReadResource(std::string_view pPath);

struct [[nodiscard]] WriteResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// The one way to write a file: owner-only, whole or not at all. The bytes are written before it returns, so that a
/// full disk is told at once; a thread of its own then takes them to the disk and puts them in the old file's place,
/// in the order given for each path, so that no frame waits for the disk. Should that fail, the old file stays whole,
/// the failure is logged, and the next write to the path returns it. Writes are given on the app's main thread.
WriteResult Write(const std::filesystem::path& pPath, std::string_view pBytes);
/// The same, but on the disk when it returns: for a file that a library or another process opens next.
WriteResult WriteNow(const std::filesystem::path& pPath, std::string_view pBytes);
/// Waits until every write given is on the disk. The engine does this as it stops.
void Settle();

} // namespace Quillon::Files
