/*
 * Plays each clip on a source picked from the pool: an idle one if there is one, otherwise the one
 * furthest into its clip. Playing by file name gets the clip through the cache and then takes the
 * same path as playing a clip directly. All sources are built on the one mixer that _volume owns.
 */
#include "services/audio/sfx_manager.h"

namespace Quillon::Core {

SFXManager::SFXManager(int pSourceCount, ClipCache::Loader pLoader) : _cache(std::move(pLoader)) {
    for (int count = 0; count < pSourceCount; ++count)
        AddDynamicSource();
}

AudioSource& SFXManager::Play(AudioClipPtr pClip, float pVolumeFactor) {
    AudioSource& source = GetSFXSource();
    // A reused source may still carry the volume of its last clip, so it is set for every play.
    source.SetVolume(pVolumeFactor);
    source.SetClip(std::move(pClip));
    source.Play();
    return source;
}

AudioSource& SFXManager::Play(const std::string& pFileName, float pVolumeFactor, bool pAndCache) {
    return Play(_cache.Get(pFileName, pAndCache), pVolumeFactor);
}

AudioSource& SFXManager::GetSFXSource() {
    // front() needs at least one source in the pool before the first Play. With all busy at 2, 5
    // and 3 seconds, the one at 5 is returned.
    AudioSource* longest = &_sharedSFXSources.front();
    for (auto source = _sharedSFXSources.rbegin(); source != _sharedSFXSources.rend(); ++source) {
        if (!source->IsPlaying())
            return *source;
        if (source->Playhead() > longest->Playhead())
            longest = &*source;
    }
    Log::Warning("Ran out of unused AudioSources. Consider increasing the count of shared sources.");
    return *longest;
}

void SFXManager::StopAll(bool pAndDestroy) {
    for (AudioSource& source : _sharedSFXSources) {
        source.Stop();
        if (pAndDestroy)
            source.SetClip(nullptr);
    }
}

void SFXManager::Preload(const std::string& pFileName) {
    if (_cache.Contains(pFileName))
        Log::Info("Attempted to preload " + pFileName + " but it is already cached");
    else
        _cache.Get(pFileName, true);
}

void SFXManager::RemoveFromCache(const std::string& pFileName) {
    const std::vector clips{_cache.Take(pFileName)};
    for (AudioSource& source : _sharedSFXSources)
        ClipCache::TakeOff(source, clips);
}

void SFXManager::DestroyCache() {
    // StopAll(true) clears every source, so clips that were played without being cached are let go
    // as well.
    _cache.TakeAll();
    StopAll(true);
}

} // namespace Quillon::Core
