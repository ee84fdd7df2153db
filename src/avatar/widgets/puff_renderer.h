#pragma once

#include "engine/ui/particles.h"

namespace Quillon::Kinetra {

/// The puff of smoke that hides a change of costume. Goes on Parts/Puff.
class PuffRenderer final : public Component {
public:
    void SetStartColor(Color pColor) { _startColor = pColor; }
    void StartParticles() {
        _puffParticle->Clear();
        _puffParticle->Play();
    }

private:
    Bound<ParticleEffect> _puffParticle{this, "puffParticle"};
    Property<Color> _startColor{this, "startColor"};
};

} // namespace Quillon::Kinetra
