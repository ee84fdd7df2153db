#pragma once

#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// Spins its 3D object with sideways drags across the middle of the screen, and lets it coast.
class AvatarDragControl final : public Component {
public:
    void StopSpinning() { _rotationSpeed = 0; }

private:
    void OnUpdate(float pDeltaTime) override;

    Vec2 _lastTouchPos;
    /// Degrees a frame.
    float _rotationSpeed = 0;
};

} // namespace Quillon::Kinetra
