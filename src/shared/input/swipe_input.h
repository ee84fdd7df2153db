#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "shared/input/input_direction.h"

namespace Quillon::Kinetra {

/// Reads swipes, taps and the Space key anywhere on the screen. Positions are pixels from the bottom-left corner.
class SwipeInput final : public Component {
public:
    /// Arms the reader. The threshold is the shortest swipe as a share of the screen's height; with 0 a tap counts
    /// too, as Down.
    void Initialize(float pDragThreshold);
    /// Forgets a swipe in progress.
    void ClearInput() { _swipeStarted = false; }
    /// The key went down in this frame.
    bool CheckKeyInput(KeyCode pKey) const { return pKey == _previousExternal || Input::KeyDown(pKey); }

    /// A press that a control has taken starts no swipe.
    bool ignoresControls = false;

    Event<Vec3> OnSwipeMove;
    /// Space is reported as Up at the origin.
    Event<InputDirection, Vec3> OnSwipeComplete;

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    void EndSwipe(Vec2 pEnd);

    bool _initialized = false;
    bool _swipeStarted = false;
    float _dragThreshold = 0;
    Vec2 _beginTouchPos;
    KeyCode _previousExternal = KeyCode::None;
};

} // namespace Quillon::Kinetra
