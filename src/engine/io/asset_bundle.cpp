/*
 * Mounts each bundle file as a Qt resource under a root of its own and indexes its contents once,
 * so that later lookups are map searches. The constructor enters the object in the list that Find
 * walks and fills the file index and then the atlas. The destructor takes it off that list and
 * unregisters the same file and root.
 */
#include "engine/io/asset_bundle.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/files.h"

#include <QDirIterator>
#include <QResource>

#include <sstream>

namespace Quillon {
namespace {

// Follows the bundles' own lives, which may end after the run's other state has gone.
std::vector<const AssetBundle*> s_Loaded;
int s_Mounts = 0;

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::Load(const std::filesystem::path& pFile) {
    // Each load has a root of its own, so that nothing stale is served for a file that was loaded before.
    const std::string root = fmt::format("/bundles/{}", ++s_Mounts);
    if (!QResource::registerResource(pFile.c_str(), root.c_str()))
        return nullptr;
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<AssetBundle>(new AssetBundle(pFile, root));
}

const AssetBundle* AssetBundle::Find(std::string_view pName) {
    // If two loaded bundles share a name, the one loaded first is found.
    const auto found = std::ranges::find(s_Loaded, pName, &AssetBundle::Name);
    return found == s_Loaded.end() ? nullptr : *found;
}

AssetBundle::AssetBundle(std::filesystem::path pFile, std::string pRoot)
    : _file(std::move(pFile)), _root(std::move(pRoot)) {
    s_Loaded.push_back(this);
    const QString folder = ":" + QString::fromStdString(_root);
    // The first folder directly under the root gives the name; without one, value(0) yields an
    // empty string.
    _name = QDir(folder).entryList(QDir::Dirs).value(0).toStdString();
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        // Drops the leading ":/", which Files::ReadResource puts back: ":/bundles/1/Home/a.json"
        // is kept as "bundles/1/Home/a.json".
        const std::string path = files.next().mid(2).toStdString();
        // emplace keeps the file met first, so a later one of the same name cannot be found.
        if (!_paths.emplace(files.fileName().toStdString(), path).second)
            Log::Error(fmt::format("the bundle {} has two files named {}", _name, files.fileName().toStdString()));
    }

    // Must follow the loop above, because Read looks the atlas up in _paths. Lines with fewer than
    // two words are skipped, and a repeated name takes its last entry.
    for (const std::string& line : Text::Split(Read(_name, "atlas").value_or(""), '\n'))
        if (std::string name, sprite; std::istringstream(line) >> name >> sprite && !name.starts_with('#'))
            _atlas[name] = sprite;
}

AssetBundle::~AssetBundle() {
    std::erase(s_Loaded, this);
    QResource::unregisterResource(_file.c_str(), _root.c_str());
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [file, path] : _paths)
        names.push_back(file.substr(0, file.rfind('.')));
    return names;
}

Sprite AssetBundle::GetSprite(std::string_view pName) const {
    // A picture file wins over an atlas entry of the same name.
    for (const char* extension : {"svg", "png", "webp"})
        if (!Locate(pName, extension).empty())
            return fmt::format("{}/{}", _name, pName);
    const auto found = _atlas.find(pName);
    return found == _atlas.end() ? Sprite() : found->second;
}

std::optional<std::string> AssetBundle::Read(std::string_view pName, std::string_view pExtension) const {
    const std::string path = Locate(pName, pExtension);
    return path.empty() ? std::nullopt : Files::ReadResource(path);
}

std::string AssetBundle::Locate(std::string_view pName, std::string_view pExtension) const {
    const auto found = _paths.find(fmt::format("{}.{}", pName, pExtension));
    return found == _paths.end() ? std::string() : found->second;
}

} // namespace Quillon
