#pragma once

#include "data/store/store_format.h"
#include "engine/io/files.h"

#include <filesystem>

namespace Quillon::Kinetra {

/// The store on the disk. It is replaced whole or not at all, and a damaged one is kept under another name.
class StoreFile {
public:
    static constexpr const char* NAME = "store.json";

    explicit StoreFile(const std::filesystem::path& pFolder) : _path(pFolder / NAME) {}

    /// Every key of the result can be decoded. None, with the reason logged, if the file must not be saved over.
    std::optional<StoreDocument> Read();
    /// A failure is logged and leaves the old file.
    bool Write(const StoreDocument& pDocument);
    /// Why the last read or write that failed did.
    const Files::WriteResult& LastFailure() const { return _lastFailure; }
    const std::filesystem::path& Path() const { return _path; }

    /// Where the last damaged file has been kept since this was last asked, if anywhere.
    std::optional<std::filesystem::path> TakeDamagedCopy() { return std::exchange(_damagedCopy, std::nullopt); }

private:
    bool MoveAside();

    std::filesystem::path _path;
    std::optional<std::filesystem::path> _damagedCopy;
    /// The text last checked or written, which need not be checked again.
    std::optional<std::string> _soundText;
    Files::WriteResult _lastFailure;
};

} // namespace Quillon::Kinetra
