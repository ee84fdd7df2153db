/*
 * Plays looping music on a fixed set of tracks, each with its own source, clip name and fade. Play
 * puts a clip on a track if needed, then SetParams applies loop, volume, fade and position, and
 * only then does the source start. Fades are stored in the tracks, while _activeTweenIndeces lists
 * those that are running; UpdateTweens must be called regularly to move them. Track indices run
 * from 0 to the track count less one.
 */
#include "services/audio/bgm_manager.h"

#include "engine/core/text.h"

namespace Quillon::Core {

BGMManager::BGMManager(int pTrackCount, ClipCache::Loader pLoader) : _cache(std::move(pLoader)) {
    for (int index = 0; index < pTrackCount; ++index) {
        // A track's index is also its place in the list, which is how the other methods find it.
        _tracks.push_back({index, std::make_shared<AudioSource>(_volume.Mixer())});
        Source(index).SetLoop(true);
    }
    _activeTweenIndeces.reserve(pTrackCount);
}

Track BGMManager::Play(AudioClipPtr pClip, const PlaybackParams& pParams) {
    Track& track = _tracks.at(pParams.index);
    // A piece that was missing when it was first asked for may be there now.
    if (track.currentBgmName != pParams.filename || !track.source->Clip()) {
        track.source->SetClip(std::move(pClip));
        // The name has to be set before SetParams, which refuses parameters for any other file
        // name.
        track.currentBgmName = pParams.filename;
    }
    SetParams(pParams);
    if (!track.source->IsPlaying())
        track.source->Play();
    return track;
}

Track BGMManager::Play(const PlaybackParams& pParams) {
    const Track& track = _tracks.at(pParams.index);
    const bool isOnTrack = track.currentBgmName == pParams.filename && track.source->Clip();
    // A clip already on the track is not fetched again. The null passed instead is never set on
    // the source, because the other Play makes the same test.
    return Play(isOnTrack ? nullptr : _cache.Get(pParams.filename, pParams.cache), pParams);
}

Track BGMManager::Play(int pIndex, const std::string& pFileName) {
    return Play({.index = pIndex, .filename = pFileName});
}

void BGMManager::SetParams(const PlaybackParams& pParams) {
    const Track& track = _tracks.at(pParams.index);
    if (track.currentBgmName != pParams.filename) {
        Log::Error(fmt::format("Track name mismatch! '{}' -> '{}'. Use Play() if clip needs to change",
                               track.currentBgmName, pParams.filename));
        return;
    }
    track.source->SetLoop(pParams.loop);
    // An earlier fade has to end first, or its next update would overwrite the volume set below.
    DestroyFadeTween(track.index);
    if (pParams.fadeDuration > 0) {
        // A fade starts from the source's present volume, so a track that is not playing yet is
        // silenced to fade in from 0.
        if (!track.source->IsPlaying())
            track.source->SetVolume(0);
        CreateFadeTween(track.index, pParams.endVolume, pParams.fadeDuration, pParams.fadeCallback);
    } else {
        track.source->SetVolume(pParams.endVolume);
    }
    if (pParams.startPosition >= 0)
        track.source->SetPlayhead(pParams.startPosition);
}

PlaybackParams& BGMManager::FadeTo(PlaybackParams& pParams, float pVolume, float pDuration, Action pCallback) {
    pParams.endVolume = pVolume;
    pParams.fadeDuration = pDuration;
    pParams.fadeCallback = std::move(pCallback);
    // A negative position leaves the playhead where it is, so a fade does not restart the piece.
    pParams.startPosition = -1;
    SetParams(pParams);
    return pParams;
}

PlaybackParams BGMManager::FadeTo(int pIndex, float pVolume, float pDuration, Action pCallback) {
    // The track's own file name lets the parameters pass the name check in SetParams.
    PlaybackParams params{.index = pIndex, .filename = _tracks.at(pIndex).currentBgmName};
    return FadeTo(params, pVolume, pDuration, std::move(pCallback));
}

void BGMManager::CreateFadeTween(int pIndex, float pEndVolume, float pDuration, Action pCallback) {
    // A track is listed once at most; twice would move its fade two steps in each update. A new
    // fade on a listed track replaces the old one, whose callback is then not called.
    if (std::ranges::count(_activeTweenIndeces, pIndex) == 0)
        _activeTweenIndeces.push_back(pIndex);
    GetAudioTween(pIndex) = {0, Source(pIndex).Volume(), pEndVolume, pDuration, std::move(pCallback)};
}

void BGMManager::DestroyFadeTweens() {
    // Volumes stay where the fades had brought them, and the dropped callbacks are not called.
    _activeTweenIndeces.clear();
    for (Track& track : _tracks)
        track.fadeTween.callback = {};
}

void BGMManager::UpdateTweens(float pDeltaTime) {
    // Callbacks come last, because one may start the next fade.
    std::vector<Action> callbacks;
    // Starting a fade can add to this list, which must not happen while erase_if walks it.
    std::erase_if(_activeTweenIndeces, [&](int pIndex) {
        AudioTween& fade = GetAudioTween(pIndex);
        fade.playhead = std::min(fade.playhead + pDeltaTime, fade.duration);
        // A fade from 0.2 to 1 over 2 seconds has reached 0.4 after half a second. The playhead is
        // capped at the duration, so a long frame cannot overshoot the end volume.
        Source(pIndex).SetVolume(std::lerp(fade.startValue, fade.endValue, fade.playhead / fade.duration));
        const bool isOver = fade.playhead >= fade.duration;
        if (isOver && fade.callback)
            callbacks.push_back(std::exchange(fade.callback, {}));
        return isOver;
    });
    for (const Action& callback : callbacks)
        callback();
}

void BGMManager::Pause(int pIndex, float pDuration, bool pAndRewind, Action pCallback) {
    AudioSource& source = Source(pIndex);
    if (!source.Clip())
        return;
    // Resume starts from here: from 42 if the track was paused at 42 seconds, or from 0 after a
    // rewind.
    _tracks[pIndex].resumeTime = pAndRewind ? 0 : source.Playhead();
    if (pDuration != 0)
        CreateFadeTween(pIndex, 0, pDuration, std::move(pCallback));
    else if (pAndRewind)
        source.Stop();
    else
        source.Pause();
}

void BGMManager::Resume(int pIndex, float pDuration, float pVolume, Action pCallback) {
    AudioSource& source = Source(pIndex);
    if (!source.Clip())
        return;
    source.SetPlayhead(_tracks[pIndex].resumeTime);
    source.Play();
    // The fade begins at the volume the source has now, which is 0 if a fading pause ran to its
    // end.
    if (pDuration > 0)
        CreateFadeTween(pIndex, pVolume, pDuration, std::move(pCallback));
    else
        source.SetVolume(pVolume);
}

bool BGMManager::HasClipFor(int pIndex, std::string_view pAttempt) const {
    if (!Source(pIndex).Clip())
        Log::Warning(fmt::format("You attempted to {} of a non-existent clip!", pAttempt));
    return Source(pIndex).Clip() != nullptr;
}

bool BGMManager::SetPlayhead(int pIndex, float pTime) {
    if (!HasClipFor(pIndex, "set the playhead"))
        return false;
    if (pTime > GetDuration(pIndex))
        Log::Warning("Requested playhead time exceeds clip duration");
    Source(pIndex).SetPlayhead(pTime);
    return true;
}

float BGMManager::AdjustBgmPlayhead(int pIndex, float pAmount) {
    if (!HasClipFor(pIndex, "adjust the playhead"))
        return 0;
    // The result stays within the clip: in a piece of 60 seconds, 20 more from 50 gives 60, and 20
    // less from 5 gives 0.
    const float time = std::clamp(GetPlayhead(pIndex) + pAmount, 0.f, GetDuration(pIndex));
    Source(pIndex).SetPlayhead(time);
    return time;
}

float BGMManager::GetDuration(int pIndex) const {
    return HasClipFor(pIndex, "get the duration") ? Source(pIndex).Clip()->Length() : 0;
}

void BGMManager::TakeOffTracks(const std::vector<AudioClipPtr>& pClips) {
    for (const Track& track : _tracks)
        ClipCache::TakeOff(*track.source, pClips);
}

// Puts the clip on the track without starting it. A later Play with the same file name finds it
// there and need not load it; if the loader gave no clip, that Play asks the cache again.
void BGMManager::Preload(int pIndex, const std::string& pFileName, bool pAndCache) {
    Source(pIndex).SetClip(_cache.Get(pFileName, pAndCache));
    _tracks[pIndex].currentBgmName = pFileName;
}

} // namespace Quillon::Core
