#pragma once

#include "engine/core/event.h"
#include "engine/core/named_enum.h"
#include "engine/core/vector.h"

namespace Quillon {

QUILLON_ENUM(KeyCode, None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, UpArrow = 273, DownArrow,
             RightArrow, LeftArrow, Home, End, Other);

/// The first finger, or the mouse's left button.
struct Pointer {
    /// Pixels from the bottom-left corner.
    Vec2 position;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    /// It went down on a control, which has acted on it.
    bool onControl = false;
};

/// What happened since the last frame. A press and its release are never reported in the same frame.
namespace Input {

bool KeyDown(KeyCode pKey);
/// Raised at the start of a frame for each key that went down. A key that typed into a field, pressed a control or
/// closed a list is used up: it shows neither here nor in KeyDown.
Event<KeyCode>& OnKeyDown();

/// The keys that a game in play holds: the arrows and Space.
constexpr bool IsPlayKey(KeyCode pKey) {
    return pKey == KeyCode::Space || (pKey >= KeyCode::UpArrow && pKey <= KeyCode::LeftArrow);
}

const Pointer& PrimaryPointer();

bool HasAccelerometer();
/// In units of gravity: x right, y up the screen; (0, 0, -1) when lying face up, and when there is no sensor.
Vec3 Acceleration();

} // namespace Input

namespace Screen {

/// In pixels.
int Width();
int Height();
/// In canvas units: 1500 on the short side.
Vec2 CanvasSize();
/// A square screen is portrait.
bool IsPortrait();

} // namespace Screen
} // namespace Quillon
