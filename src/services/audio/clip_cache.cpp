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
    if (clip && pAndCache)
        _clips.emplace(pFileName, clip);
    return clip;
}

void ClipCache::Remove(const std::string& pFileName) {
    if (_clips.erase(pFileName) == 0)
        Log::Warning(pFileName + " was not found in the cache");
}

} // namespace Quillon::Core
