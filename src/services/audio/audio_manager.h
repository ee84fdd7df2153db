#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/component.h"
#include "services/audio/bgm_manager.h"
#include "services/audio/sfx_manager.h"

namespace Quillon::Core {

/// Owns the music and the sound-effect service for the whole run.
class AudioManager final : public Component {
public:
    /// The names are keys of the preference store: 1 starts the app muted.
    QUILLON_NESTED_ENUM(AudioSettings, MUSIC_MUTE, SOUND_MUTE);

    static BGMManager& BGM();
    static SFXManager& SFX();

private:
    void OnCreated() override;
    void OnLateUpdate(float pDeltaTime) override;
    void OnDestroyed() override;

    std::optional<BGMManager> _bgm;
    std::optional<SFXManager> _sfx;
};

} // namespace Quillon::Core

namespace Quillon::Kinetra {
using Core::AudioManager;
}
