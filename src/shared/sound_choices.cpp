/*
 * Ties each mute switch to a flag and a volume, with one code path for sound effects and music. A
 * Channel holds what differs between the two, and WireToggle and the Apply functions work through
 * it. The flag is the single source: a press changes it first, and the volume is then derived from
 * it.
 */
#include "shared/sound_choices.h"

#include "data/user_proxy.h"
#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"
#include "frame/constants.h"
#include "services/audio/audio_manager.h"

namespace Quillon::Kinetra {

namespace {

// The flags mean muted, also those named Sound and Music in the player's data: true gives volume
// 0, false gives 1.
struct Channel {
    bool UserData::*playerFlag;
    PerRun<bool>& deviceFlag;
    void (*setVolume)(float);
    std::string_view callout;

    // Looks the player up on each call, so a change of player is followed without new wiring. With
    // no player, OfPlayer falls back to the device's flag. The result is a reference, through
    // which a press writes.
    bool& Muted(SoundChoices pChoices) const {
        const UserDataPtr& player = Mediator::GetUserProxy()->GetUser();
        return pChoices == SoundChoices::OfPlayer && player ? *player.*playerFlag : *deviceFlag;
    }
    void Apply(SoundChoices pChoices) const { setVolume(Muted(pChoices) ? 0 : 1); }
};

constexpr Channel SOUND{&UserData::Sound, NoUserAudio::s_SoundMuted,
                        [](float pVolume) { AudioManager::SFX().SetVolume(pVolume); }, Constants::CALLOUT_SFX};
constexpr Channel MUSIC{&UserData::Music, NoUserAudio::s_MusicMuted,
                        [](float pVolume) { AudioManager::BGM().SetBaseVolume(pVolume); }, Constants::CALLOUT_MUSIC};

void WireToggle(const Owner& pOwner, ComponentToggle& pToggle, const Channel& pChannel, SoundChoices pChoices) {
    pToggle.UpdateToggle(pChannel.Muted(pChoices));
    // The channel is captured by reference, which holds because both are constants that outlive
    // the buttons. The toggle has to live as long as its handler.
    pToggle.GetButton()->OnClick.Set(pOwner, [&pToggle, &pChannel, pChoices] {
        // Read at the press, not when wired. From false, a press stores true, sets volume 0 and
        // says OFF.
        const bool muted = !pChannel.Muted(pChoices);
        pChannel.Muted(pChoices) = muted;
        if (pChoices == SoundChoices::OfPlayer)
            Mediator::GetUserProxy()->Save();
        pChannel.Apply(pChoices);
        pToggle.UpdateToggle(muted);
        Mediator::PlaySound("ButtonClick");
        ScreenReader::Say(Text::Format(pChannel.callout, muted ? "OFF" : "ON"));
    });
}

} // namespace

void WireSoundToggles(const Owner& pOwner, ComponentToggle& pSound, ComponentToggle& pMusic, SoundChoices pChoices) {
    WireToggle(pOwner, pSound, SOUND, pChoices);
    WireToggle(pOwner, pMusic, MUSIC, pChoices);
}

void ApplyPlayerSoundChoices() {
    SOUND.Apply(SoundChoices::OfPlayer);
    MUSIC.Apply(SoundChoices::OfPlayer);
}

void ApplyNoPlayerSoundChoices() {
    SOUND.Apply(SoundChoices::OfDevice);
    MUSIC.Apply(SoundChoices::OfDevice);
}

} // namespace Quillon::Kinetra
