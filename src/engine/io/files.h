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

std::optional<std::string> Read(const std::filesystem::path& pPath);
/// A file that is built into the program, by its path below content/: "data/AppSettings.json".
std::optional<std::string> ReadResource(std::string_view pPath);

struct [[nodiscard]] WriteResult {
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

/// The one way to write a file: owner-only, whole or not at all, and on the disk when it returns.
WriteResult Write(const std::filesystem::path& pPath, std::string_view pBytes);

} // namespace Quillon::Files
