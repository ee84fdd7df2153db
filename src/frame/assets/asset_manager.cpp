/*
 * Keeps the loaded bundles by key and looks up sprites, sounds and other assets in them. The asset
 * getters and Skin first go through Resolve, which swaps the key None for the default bundle and
 * logs when there is nothing to use. GetAssetBundle does no such swap. For None to work, the
 * default key has to be set and a bundle has to be added under that same key, in either order.
 */
#include "frame/assets/asset_manager.h"

#include "engine/core/per_run.h"
#include "engine/ui/widgets.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

namespace {

// Starts over from the front after each removal, so a mark that forms when the text around a
// removed one closes up goes as well. "Coin(Clone)(Clone)" becomes "Coin".
std::string WithoutCloneMarks(std::string_view pName) {
    constexpr std::string_view MARK = "(Clone)";
    std::string name(pName);
    for (size_t at; (at = name.find(MARK)) != std::string::npos;)
        name.erase(at, MARK.size());
    return name;
}

} // namespace

AssetManager& AssetManager::Instance() {
    static PerRun<AssetManager> s_Instance;
    return *s_Instance;
}

// The first key other than None sticks. A later call changes nothing, and says so only with
// debugLogsEnabled.
void AssetManager::SetDefaultBundleType(BundleType pKey) {
    if (_defaultBundleKey == BundleType::None)
        _defaultBundleKey = pKey;
    else if (debugLogsEnabled)
        RDebug::LogWarning("Trying to set the default bundle more than once. This is not allowed.", CLASS_COLOUR);
}

bool AssetManager::AddAssetBundle(std::shared_ptr<AssetBundle> pBundle, BundleType pKey) {
    if (!pBundle)
        return false;
    // Has to come before the insertion, as emplace would silently keep the old bundle and the
    // caller would be told it had worked.
    if (ContainsAssetBundle(pKey)) {
        RDebug::LogErrorFormat({"({0}) - this key is already in use by another AssetBundle ({1})", CLASS_COLOUR},
                               EnumName(pKey), _assetBundles.at(pKey)->Name());
        return false;
    }
    // Compares pointers, not names: one bundle object may sit under one key only, while two
    // objects with the same name are both accepted.
    if (std::ranges::any_of(_assetBundles, [&](const auto& pEntry) { return pEntry.second == pBundle; })) {
        RDebug::LogErrorFormat({"({0}) - this bundle has already been added to the AssetManager", CLASS_COLOUR},
                               pBundle->Name());
        return false;
    }
    _assetBundles.emplace(pKey, std::move(pBundle));
    return true;
}

bool AssetManager::RemoveAssetBundle(BundleType pKey) {
    // While no default is set, the default key is None, so removing None ends up here too.
    if (pKey == _defaultBundleKey)
        RDebug::LogErrorFormat({"({0}) - cannot remove bundle of default key", CLASS_COLOUR}, EnumName(pKey));
    else if (_assetBundles.erase(pKey) == 0)
        RDebug::LogErrorFormat({"({0}) - bundle is not registered with the AssetManager", CLASS_COLOUR},
                               EnumName(pKey));
    else
        return true;
    return false;
}

const AssetBundle* AssetManager::GetAssetBundle(BundleType pKey) const {
    if (ContainsAssetBundle(pKey))
        return _assetBundles.at(pKey).get();
    RDebug::LogErrorFormat({"({0}) - no AssetBundle using the given key was found", CLASS_COLOUR}, EnumName(pKey));
    return nullptr;
}

// The keys come as a copy in the order of the enum, so a caller can remove bundles while going
// through them.
std::vector<BundleType> AssetManager::GetKeys() const {
    std::vector<BundleType> keys;
    for (const auto& [key, bundle] : _assetBundles)
        keys.push_back(key);
    return keys;
}

// Returns null after logging an error. A named bundle that isn't loaded does not fall back to the
// default one. The verb only fills in the message about a missing default.
const AssetBundle* AssetManager::Resolve(BundleType pKey, std::string_view pVerb) const {
    if (pKey == BundleType::None) {
        if (_defaultBundleKey == BundleType::None) {
            RDebug::LogErrorFormat({" Attempting to {0} using the default bundle: None. Please set a default bundle in "
                                    "the AppScaffold inspector.",
                                    CLASS_COLOUR},
                                   pVerb);
            return nullptr;
        }
        pKey = _defaultBundleKey;
        RDebug::LogFormat({" <b>None</b> bundle type passed in, using default bundle type: {0}", CLASS_COLOUR},
                          EnumName(pKey));
    }
    if (ContainsAssetBundle(pKey))
        return _assetBundles.at(pKey).get();
    RDebug::LogErrorFormat(
        {"<color=white><b>{0}</b></color> <color=red>bundle is not currently loaded.</color>", CLASS_COLOUR},
        EnumName(pKey));
    return nullptr;
}

// Names taken from cloned objects work here, since the marks are cut off before the lookup.
// GetAudioClip and GetAsset use the name as given.
Sprite AssetManager::GetSprite(std::string_view pName, BundleType pKey) const {
    const AssetBundle* bundle = Resolve(pKey);
    return bundle ? bundle->GetSprite(WithoutCloneMarks(pName)) : Sprite();
}

AudioClipPtr AssetManager::GetAudioClip(std::string_view pName, BundleType pKey) const {
    const AssetBundle* bundle = Resolve(pKey);
    return bundle ? AudioClip::Load(*bundle, pName) : nullptr;
}

// Gives nothing both when the bundle isn't loaded and when it lacks the asset; the two differ only
// in the logged error.
std::optional<std::string> AssetManager::GetAsset(std::string_view pName, std::string_view pExtension,
                                                  BundleType pKey) const {
    const AssetBundle* bundle = Resolve(pKey, "load");
    if (!bundle)
        return std::nullopt;
    auto bytes = bundle->Read(pName, pExtension);
    if (!bytes)
        RDebug::LogErrorFormat({"Asset {0} not found in bundle: {1}. Returning default of {2}", CLASS_COLOUR}, pName,
                               bundle->Name(), pExtension);
    return bytes;
}

void AssetManager::Skin(SceneObject& pTarget, BundleType pKey, std::string_view pPrefix, std::string_view pSpriteName,
                        bool pRecursive) const {
    const AssetBundle* bundle = Resolve(pKey);
    if (!bundle)
        return;
    Image* own = pTarget.GetComponent<Image>();
    // Only a call for the single object needs an Image on the target itself. A recursive one
    // accepts a target without it.
    if (!own && !pRecursive) {
        RDebug::LogErrorFormat({"({0}) - target is neither Image nor SpriteRenderer", CLASS_COLOUR}, pTarget.Name());
        return;
    }
    for (Image* image : pRecursive ? pTarget.GetComponentsInChildren<Image>() : std::vector{own}) {
        const Sprite shown = image->GetSprite();
        // With no name given, the part after the last "/" of the current sprite is used: "ui/Gold"
        // with the prefix "Tag_" gives "Tag_Gold". Without a slash, rfind gives npos, and adding 1
        // wraps to 0, which takes the whole text.
        const std::string name = std::string(pPrefix) +
                                 (pSpriteName.empty() ? shown.substr(shown.rfind('/') + 1) : std::string(pSpriteName));
        // An Image keeps its current sprite if the bundle has no match, so skinning a whole tree
        // changes just the parts that the bundle covers.
        if (const Sprite sprite = bundle->GetSprite(WithoutCloneMarks(name)); !sprite.empty())
            image->SetSprite(sprite);
        else if (debugLogsEnabled && !name.empty())
            RDebug::LogWarningFormat(
                {" NULL returned from GetSprite() when trying to skin {0} using atlas: {1}", CLASS_COLOUR}, name,
                bundle->Name());
    }
}

void AssetManager::PrintBundles() const {
    RDebug::LogFormat({" --- DEFAULT_BUNDLE_KEY: {0}", CLASS_COLOUR}, EnumName(_defaultBundleKey));
    for (const auto& [key, bundle] : _assetBundles) {
        const auto names = bundle->AssetNames();
        RDebug::LogFormat({" --- --- [{0}]: {1}", CLASS_COLOUR}, EnumName(key), bundle->Name());
        RDebug::LogFormat({" --- --- assets count: {0}", CLASS_COLOUR}, names.size());
        // Counts down with an unsigned index. The test comes before the decrement, so three names
        // print as 2, 1, 0 and an empty list prints none.
        for (size_t position = names.size(); position-- > 0;)
            RDebug::LogFormat({" --- --- {0}:{1} ", CLASS_COLOUR}, position, names[position]);
    }
}

} // namespace Quillon::Kinetra
