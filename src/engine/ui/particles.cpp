/*
 * Keeps an effect's clock and remaining life: Play sets the countdown to one life span, which
 * stands still while the effect emits, runs once Stop is called and ends in Clear.
 */
#include "engine/ui/particles.h"

#include "engine/scene/placement.h"
#include "engine/world/stage_resources.h"

#include <QVariant>

namespace Quillon {

void ParticleEffect::OnCreated() {
    if (auto* texture = Object().Place().Native().property("texture").value<QObject*>())
        StageResources::Fill(*texture, _sprite, false);
}

void ParticleEffect::Play() {
    _clock = 0;
    _paused = false;
    _live = true;
    _emitting = _rate > 0;
    _secondsLeft = _lifeSpan;
    QMetaObject::invokeMethod(&Object().Place().Native(), "restart");
}

void ParticleEffect::Stop() {
    _emitting = false;
}

void ParticleEffect::Clear() {
    _secondsLeft = 0;
    _emitting = false;
    _live = false;
}

void ParticleEffect::SetPaused(bool pPaused) {
    _paused = pPaused;
}

bool ParticleEffect::IsPlaying() const {
    return _secondsLeft > 0;
}

void ParticleEffect::OnUpdate(float pDeltaTime) {
    if (!IsPlaying() || _paused)
        return;
    _clock = _clock + pDeltaTime;
    // Play leaves an effect with a rate of 0 not emitting, so a burst with a life span of 2 is
    // cleared after 2 seconds of unpaused updates.
    if (!_emitting)
        _secondsLeft -= pDeltaTime;
    if (_secondsLeft <= 0)
        Clear();
}

} // namespace Quillon
