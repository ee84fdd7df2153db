/*
 * Hands out clips by file name, asking the loader when a name isn't in the map, and gives up
 * ownership again through Take and TakeAll. Taking a clip out doesn't touch a source that plays
 * it, so whoever removes clips must also clear the sources.
 */
#include "services/audio/clip_cache.h"

#include "engine/io/files.h"

namespace Quillon::Core {

ClipCache::Loader ClipCache::FromResources(std::string pBasePath) {
    return [basePath = std::move(pBasePath)](const std::string& pFileName) -> AudioClipPtr {
        if (auto bytes = Files::ReadResource(basePath + pFileName + ".ogg"))
            return std::make_shared<AudioClip>(pFileName, std::move(*bytes));
        Log::Warning("The sound " + basePath + pFileName + " is missing");
        return nullptr;
    };
}

AudioClipPtr ClipCache::Get(const std::string& pFileName, bool pAndCache) {
    if (Contains(pFileName))
        return _clips.at(pFileName);
    AudioClipPtr clip = _load(pFileName);
    // A failed load isn't stored, so the same name goes to the loader again on the next call.
    if (clip && pAndCache)
        _clips.emplace(pFileName, clip);
    return clip;
}

AudioClipPtr ClipCache::Take(const std::string& pFileName) {
    const auto clip = _clips.find(pFileName);
    if (clip == _clips.end()) {
        Log::Warning(pFileName + " was not found in the cache");
        return nullptr;
    }
    return _clips.extract(clip).mapped();
}

std::vector<AudioClipPtr> ClipCache::TakeAll() {
    std::vector<AudioClipPtr> clips;
    for (auto& [name, clip] : std::exchange(_clips, {}))
        clips.push_back(std::move(clip));
    return clips;
}

void ClipCache::TakeOff(AudioSource& pSource, const std::vector<AudioClipPtr>& pClips) {
    // Take returns null for an unknown name, and without the first check that null would match a
    // source that has no clip.
    if (pSource.Clip() && std::ranges::count(pClips, pSource.Clip()) > 0)
        pSource.SetClip(nullptr);
}

} // namespace Quillon::Core
