#pragma once

#include "engine/audio/audio.h"
#include "engine/core/vector.h"

#include <optional>

namespace Quillon::Core {

/// The overall volume of a sound service: a blend between its mixer muted and unmuted.
class MixerVolume {
public:
    std::shared_ptr<const AudioMixer> Mixer() const { return _mixer; }
    float Get() const { return _baseVolume; }

    void Set(float pVolume) {
        _baseVolume = pVolume;
        _mixer->SetGain(pVolume > 0 ? Lerp(QUIETEST_AUDIBLE, 1.f, pVolume) : 0);
    }

    /// Muting twice remembers the first volume; unmuting what is not muted does nothing.
    void TempMute(bool pMute) {
        if (pMute == _beforeTempMute.has_value())
            return;
        const float volume = _beforeTempMute.value_or(0);
        _beforeTempMute = pMute ? std::optional(_baseVolume) : std::nullopt;
        Set(volume);
    }

private:
    static constexpr float QUIETEST_AUDIBLE = 0.4f;

    std::shared_ptr<AudioMixer> _mixer = std::make_shared<AudioMixer>();
    float _baseVolume = 1;
    std::optional<float> _beforeTempMute;
};

} // namespace Quillon::Core
