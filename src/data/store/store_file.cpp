#include "data/store/store_file.h"

#include "engine/io/files.h"
#include "frame/rdebug.h"

#include <fmt/format.h>

#include <cerrno>

namespace Quillon::Kinetra {

std::optional<StoreDocument> StoreFile::Read() {
    if (!Files::Exists(_path))
        return StoreDocument();

    std::optional<std::string> text = Files::Read(_path);
    if (!text && _soundText) {
        // It could be read earlier in this run, so the trouble is more likely the system's than the file's.
        RDebug::LogError("The store cannot be opened");
        _lastFailure = {"the store cannot be opened", EIO};
        return std::nullopt;
    }

    StoreDocument document = StoreDocument::Parse(text ? std::string_view(*text) : std::string_view());
    if (text && text == _soundText)
        return document;
    if (const bool droppedKeys = document.DropUnreadable(); !droppedKeys && document.IsWhole()) {
        _soundText = std::move(text);
        return document;
    }

    if (!MoveAside())
        return std::nullopt;
    Write(document);
    return document;
}

bool StoreFile::Write(const StoreDocument& pDocument) {
    std::string text = pDocument.Text();
    if (auto result = Files::Write(_path, text); !result) {
        RDebug::LogError(fmt::format("The store could not be saved: {}", result.error));
        _lastFailure = std::move(result);
        return false;
    }
    _soundText = std::move(text);
    return true;
}

bool StoreFile::MoveAside() {
    // The file is moved by other means than the writer's, so what is on its way to it lands first.
    Files::Settle();
    std::error_code error;
    std::filesystem::path aside;
    int number = 1;
    do {
        aside = _path.parent_path() / fmt::format("store.damaged-{}.json", number++);
    } while (std::filesystem::exists(aside, error));

    std::filesystem::rename(_path, aside, error);
    if (!error)
        _damagedCopy = aside;
    RDebug::LogError(error ? fmt::format("The store is damaged and cannot be moved aside: {}", error.message())
                           : fmt::format("The store is damaged. It is kept as {}", aside.filename().string()));
    return !error;
}

} // namespace Quillon::Kinetra
