#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

/// Names a picture as templates do: "Home/Stadium" (bundle/name), "kit/Logo", "emoji:star" or "icon:gear-six".
/// Empty for none.
using Sprite = std::string;

/// A loaded bundle file, built from one folder of content/bundles. Assets are found by file name, without folder
/// or extension. It is unloaded when the last pointer to it goes; what was taken from it stays valid.
class AssetBundle {
public:
    /// Null if the file is missing or damaged.
    static std::shared_ptr<AssetBundle> Load(const std::filesystem::path& pFile);
    /// The loaded bundle of that name, or null.
    static const AssetBundle* Find(std::string_view pName);

    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle();

    /// The name of its folder, such as "Home".
    const std::string& Name() const { return _name; }
    std::vector<std::string> AssetNames() const;

    /// A picture file of that name, or the entry in the bundle's atlas file "<Name>.atlas", whose lines give a name
    /// to any other sprite: "Pushups emoji:flexed-biceps". Empty if there is neither.
    Sprite GetSprite(std::string_view pName) const;
    /// The bytes of the asset with this name and extension: Read("PracticeLevel1", "json").
    std::optional<std::string> Read(std::string_view pName, std::string_view pExtension) const;
    /// The asset's resource path, for the engine's own loaders. Empty if there is none.
    std::string Locate(std::string_view pName, std::string_view pExtension) const;

private:
    AssetBundle(std::filesystem::path pFile, std::string pRoot);

    std::filesystem::path _file;
    std::string _root;
    std::string _name;
    std::map<std::string, std::string, std::less<>> _paths;
    std::map<std::string, Sprite, std::less<>> _atlas;
};

/// Lets go of cached pictures, models and templates that nothing shows any more.
void ReleaseUnusedAssets();
/// Between screens, while nothing is drawn but the curtain: also lets go of the buffers and pipelines that the
/// renderer kept for the screen that has gone. The next screen makes its own, which costs its first frame some time.
void ReleaseBetweenScreens();

} // namespace Quillon
