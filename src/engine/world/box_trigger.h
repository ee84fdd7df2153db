#pragma once

#include "engine/scene/component.h"

namespace Quillon {

/// A box, aligned with the world's axes, that reports overlaps once a frame after all movement. The whole way
/// travelled since the last frame is tested, so nothing is too fast to be noticed. An overlap that is there from the
/// start raises OnEnter; a box that is hidden, disabled or destroyed leaves without OnExit.
class BoxTrigger : public Component {
public:
    /// In the object's own units, scaled with it.
    Vec3 center;
    Vec3 size = Vec3::All(1);

    /// Only boxes with a listener look for others. Boxes below one another in the tree never meet.
    Event<BoxTrigger&> OnEnter;
    Event<BoxTrigger&> OnExit;

    /// Tells the engine that things were put elsewhere rather than moved, so no way between is tested.
    static void Teleported();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class TriggerRunner;

    Vec3 _now, _before, _origin, _half;
    bool _hasMoved = false;
    std::vector<Handle<BoxTrigger>> _touching;
};

} // namespace Quillon
