#pragma once

#include "services/audio/clip_cache.h"
#include "services/audio/mixer_volume.h"

#include <deque>

namespace Quillon::Core {

/// Plays one-shot clips on a fixed pool of sources. When all are busy, the one that has played longest is cut off.
class SFXManager {
public:
    SFXManager(int pSourceCount, ClipCache::Loader pLoader);

    /// A missing clip plays nothing.
    AudioSource& Play(AudioClipPtr pClip, float pVolumeFactor);
    AudioSource& Play(const std::string& pFileName, float pVolumeFactor, bool pAndCache);
    /// With pAndDestroy the sources also let go of their clips.
    void StopAll(bool pAndDestroy);
    /// Grows the pool by one source.
    AudioSource& AddDynamicSource() { return _sharedSFXSources.emplace_back(_volume.Mixer()); }

    void SetVolume(float pVolume) { _volume.Set(pVolume); }
    float GetVolume() const { return _volume.Get(); }
    void TempMute(bool pMute) { _volume.TempMute(pMute); }

    void Preload(const std::string& pFileName);
    /// The clip goes at once, also from the sources that hold it.
    void RemoveFromCache(const std::string& pFileName);
    void DestroyCache();

private:
    AudioSource& GetSFXSource();

    MixerVolume _volume;
    ClipCache _cache;
    std::deque<AudioSource> _sharedSFXSources;
};

} // namespace Quillon::Core
