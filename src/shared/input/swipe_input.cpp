/*
 * Turns the pointer's press, drag and release into one swipe with a direction, judged on release
 * from the two end points alone.
 */
#include "shared/input/swipe_input.h"

#include "services/input/external_input_controller.h"

namespace Quillon::Kinetra {

void SwipeInput::OnCreated() {
    ExternalInputController::OnExternalInputDidReceiveKey().Add(*this,
                                                                [this](KeyCode pKey) { _previousExternal = pKey; });
}

void SwipeInput::Initialize(float pDragThreshold) {
    _initialized = true;
    _dragThreshold = pDragThreshold;
}

void SwipeInput::OnUpdate(float) {
    // Must be read before the next line clears the external key. The clearing also happens before
    // Initialize, so an early key is not kept for later.
    const bool space = CheckKeyInput(KeyCode::Space);
    _previousExternal = KeyCode::None;
    if (!_initialized)
        return;

    const Pointer& pointer = Input::PrimaryPointer();
    if (pointer.wentDown) {
        _beginTouchPos = pointer.position;
        // Decided once, at the press: a drag that passes over a control later still counts.
        _swipeStarted = !(ignoresControls && pointer.onControl);
    } else if (!pointer.held && !pointer.wentUp) {
        if (space)
            OnSwipeComplete(InputDirection::Up, {});
    } else if (_swipeStarted && pointer.wentUp) {
        EndSwipe(pointer.position);
    } else if (_swipeStarted) {
        OnSwipeMove(pointer.position);
    }
}

void SwipeInput::EndSwipe(Vec2 pEnd) {
    _swipeStarted = false;
    const Vec2 way = pEnd - _beginTouchPos;
    const float across = std::abs(way.x);
    const float along = std::abs(way.y);
    // The longer axis alone is measured: a threshold of 0.1 on a screen 1000 pixels high asks for
    // 100 pixels.
    if (std::max(across, along) < _dragThreshold * static_cast<float>(Screen::Height()))
        return;
    if (across > along)
        OnSwipeComplete(way.x > 0 ? InputDirection::Right : InputDirection::Left, pEnd);
    else
        OnSwipeComplete(way.y > 0 ? InputDirection::Up : InputDirection::Down, pEnd);
}

} // namespace Quillon::Kinetra
