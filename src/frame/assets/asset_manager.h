#pragma once

#include "engine/audio/audio.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/scene_object.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// Owns the loaded bundles and serves their assets by name. The key None stands for the default bundle. Asking a
/// bundle that is not loaded logs an error and gives nothing.
class AssetManager {
public:
    static constexpr std::string_view CLASS_COLOUR = "#11e802";

    static AssetManager& Instance();

    BundleType DefaultBundleType() const { return _defaultBundleKey; }
    /// Can be set once.
    void SetDefaultBundleType(BundleType pKey);

    /// False for a missing bundle, a key in use, or a bundle that is already here.
    bool AddAssetBundle(std::shared_ptr<AssetBundle> pBundle, BundleType pKey);
    /// Unloads it; what was taken from it stays valid. The default bundle cannot be removed.
    bool RemoveAssetBundle(BundleType pKey);
    bool ContainsAssetBundle(BundleType pKey) const { return _assetBundles.contains(pKey); }
    const AssetBundle* GetAssetBundle(BundleType pKey) const;
    std::vector<BundleType> GetKeys() const;

    // These are silent about a name that the bundle lacks.
    Sprite GetSprite(std::string_view pName, BundleType pKey = BundleType::None) const;
    AudioClipPtr GetAudioClip(std::string_view pName, BundleType pKey = BundleType::None) const;
    /// The bytes of any other asset, or an error in the log:  GetAsset("Level1", "json", BundleType::Tag).
    std::optional<std::string> GetAsset(std::string_view pName, std::string_view pExtension, BundleType pKey) const;

    /// Gives an Image the bundle's sprite named by the prefix and the name; with no name, that of the sprite it shows.
    void Skin(SceneObject& pTarget, BundleType pKey, std::string_view pPrefix, std::string_view pSpriteName,
              bool pRecursive) const;
    void SkinAll(SceneObject& pTarget, BundleType pKey) const { Skin(pTarget, pKey, {}, {}, true); }

    void PrintBundles() const;

    bool debugLogsEnabled = false;

private:
    const AssetBundle* Resolve(BundleType pKey, std::string_view pVerb = "skin") const;

    std::map<BundleType, std::shared_ptr<AssetBundle>> _assetBundles;
    BundleType _defaultBundleKey = BundleType::None;
};

} // namespace Quillon::Kinetra
