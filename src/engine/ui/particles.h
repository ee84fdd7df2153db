#pragma once

#include "engine/scene/component.h"

namespace Quillon {

/// The kit's Particles in the UI, or its Particles3D on a stage. A 3D effect is a template whose root is a
/// Particles3D, made with Templates::Instantiate<ParticleEffect> under a 3D object.
class ParticleEffect : public Component {
public:
    /// Starts afresh: the burst, then the steady stream if it has one.
    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop();
    /// Stops and removes what is in the air. Hiding the effect does the same.
    void Clear();
    void SetPaused(bool pPaused);
    bool IsPlaying() const;

protected:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    void OnDisabled() override { Clear(); }

private:
    Property<std::string> _sprite{this, "sprite"};
    Property<float> _lifeSpan{this, "lifeSpan"};
    Property<float> _rate{this, "rate"};
    Property<bool> _emitting{this, "emitting"};
    Property<bool> _paused{this, "paused"};
    Property<bool> _live{this, "live"};
    Property<float> _clock{this, "clock"};
    float _secondsLeft = 0;
};

} // namespace Quillon
