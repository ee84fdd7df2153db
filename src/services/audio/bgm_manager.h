#pragma once

#include "frame/playback_params.h"
#include "services/audio/clip_cache.h"
#include "services/audio/mixer_volume.h"

namespace Quillon::Core {

using Kinetra::PlaybackParams;

/// One linear fade of a track's volume.
struct AudioTween {
    float playhead = 0;
    float startValue = 0;
    float endValue = 0;
    float duration = 0;
    Action callback = {};
};

struct Track {
    int index;
    std::shared_ptr<AudioSource> source;
    std::string currentBgmName = {};
    /// Where Resume continues, in seconds.
    float resumeTime = 0;
    AudioTween fadeTween = {};
};

/// Plays looping music on a few tracks and fades their volume. Times are in seconds.
class BGMManager {
public:
    BGMManager(int pTrackCount, ClipCache::Loader pLoader);

    /// Asking for the piece that is already on the track does not restart it, and ignores the clip.
    Track Play(AudioClipPtr pClip, const PlaybackParams& pParams);
    Track Play(const PlaybackParams& pParams);
    Track Play(int pIndex, const std::string& pFileName);
    /// Changes the loop, volume and position of the piece that the parameters name.
    void SetParams(const PlaybackParams& pParams);
    PlaybackParams& FadeTo(PlaybackParams& pParams, float pVolume, float pDuration, Action pCallback = {});
    PlaybackParams FadeTo(int pIndex, float pVolume, float pDuration, Action pCallback = {});
    void UpdateTweens(float pDeltaTime);

    void Stop(int pIndex) { Pause(pIndex, 0, true); }
    /// With a duration the track only fades out, and plays on in silence unless the callback stops it.
    void Pause(int pIndex, float pDuration, bool pAndRewind, Action pCallback = {});
    void Resume(int pIndex, float pDuration, float pVolume, Action pCallback = {});
    bool IsPlaying(int pIndex) const { return Source(pIndex).IsPlaying(); }

    void SetTrackVolume(int pIndex, float pVolume) { Source(pIndex).SetVolume(pVolume); }
    float GetTrackVolume(int pIndex) const { return Source(pIndex).Volume(); }
    void SetBaseVolume(float pVolume) { _volume.Set(pVolume); }
    float GetBaseVolume() const { return _volume.Get(); }
    void TempMute(bool pMute) { _volume.TempMute(pMute); }

    float GetPlayhead(int pIndex) const { return Source(pIndex).Playhead(); }
    bool SetPlayhead(int pIndex, float pTime);
    float AdjustBgmPlayhead(int pIndex, float pAmount);
    float GetDuration(int pIndex) const;

    /// Puts a piece on a track without playing it.
    void Preload(int pIndex, const std::string& pFileName, bool pAndCache);
    /// The clip goes at once, also from a track that holds it, which stops that track.
    void RemoveFromCache(const std::string& pFileName) { TakeOffTracks({_cache.Take(pFileName)}); }
    void DestroyCache() { TakeOffTracks(_cache.TakeAll()); }

    /// Ends every fade where it is, without its callback.
    void DestroyFadeTweens();

private:
    AudioSource& Source(int pIndex) const { return *_tracks.at(pIndex).source; }
    bool HasClipFor(int pIndex, std::string_view pAttempt) const;
    void TakeOffTracks(const std::vector<AudioClipPtr>& pClips);
    void CreateFadeTween(int pIndex, float pEndVolume, float pDuration, Action pCallback);
    /// Ends the track's fade where it is, without its callback.
    void DestroyFadeTween(int pIndex) { std::erase(_activeTweenIndeces, pIndex); }
    AudioTween& GetAudioTween(int pIndex) { return _tracks.at(pIndex).fadeTween; }

    MixerVolume _volume;
    ClipCache _cache;
    std::vector<Track> _tracks;
    /// The tracks that are fading, in the order they began.
    std::vector<int> _activeTweenIndeces;
};

} // namespace Quillon::Core
