/*
 * Creates the music and sound-effect managers, gives them their start volumes and connects them to
 * the playback hooks. The first AudioManager of a run becomes the instance behind BGM() and SFX(),
 * which must not be called before it is created. Music fades advance once a frame, in the late
 * update.
 */
#include "services/audio/audio_manager.h"

#include "engine/core/per_run.h"
#include "engine/io/preferences.h"
#include "frame/hooks.h"

namespace Quillon::Core {

namespace {

constexpr auto BGM_PATH = "Audio/Music/";
constexpr auto SFX_PATH = "Audio/SoundEffects/";
constexpr int TRACK_COUNT = 2;
constexpr int SHARED_SOURCE_COUNT = 8;

PerRun<Handle<AudioManager>> s_Instance;

// A stored 0 gives full volume, and any other number gives silence.
float StartVolume(AudioManager::AudioSettings pMute) {
    return Preferences::GetInt(EnumName(pMute)) == 0 ? 1 : 0;
}

} // namespace

BGMManager& AudioManager::BGM() {
    return *(*s_Instance)->_bgm;
}

SFXManager& AudioManager::SFX() {
    return *(*s_Instance)->_sfx;
}

void AudioManager::OnCreated() {
    // A second manager stops here with _bgm and _sfx empty. The later methods test _bgm for that
    // reason.
    if (*s_Instance) {
        Log::Error("AudioManager should never be created twice in one session. Consider creating AudioManager in the "
                   "Launch scene and keeping it alive across scene loads.");
        return;
    }
    s_Instance = this;
    _bgm.emplace(TRACK_COUNT, ClipCache::FromResources(BGM_PATH));
    _sfx.emplace(SHARED_SOURCE_COUNT, ClipCache::FromResources(SFX_PATH));
    _bgm->SetBaseVolume(StartVolume(AudioSettings::MUSIC_MUTE));
    _sfx->SetVolume(StartVolume(AudioSettings::SOUND_MUTE));

    namespace Hooks = Kinetra::Hooks;
    Hooks::s_PlayMusic = [](AudioClipPtr pClip, const PlaybackParams& pParams) {
        BGM().Play(std::move(pClip), pParams);
    };
    Hooks::s_PlaySound = [](AudioClipPtr pClip, float pVolume) { SFX().Play(std::move(pClip), pVolume); };
    Hooks::s_StopAllSound = [] { SFX().StopAll(false); };
}

void AudioManager::OnLateUpdate(float pDeltaTime) {
    if (_bgm)
        _bgm->UpdateTweens(pDeltaTime);
}

// A second manager leaves the hooks alone when it goes, since they belong to the first.
void AudioManager::OnDestroyed() {
    // Screens that leave while the app closes may still ask for sounds.
    if (_bgm) {
        Kinetra::Hooks::s_PlayMusic = nullptr;
        Kinetra::Hooks::s_PlaySound = nullptr;
        Kinetra::Hooks::s_StopAllSound = nullptr;
    }
}

} // namespace Quillon::Core
