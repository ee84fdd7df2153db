#include "avatar/widgets/avatar_drag_control.h"

#include "engine/input/input.h"
#include "engine/input/screen_reader.h"

namespace Quillon::Kinetra {
namespace {

// The band in which a drag counts, as shares of the screen's height from the bottom.
constexpr float BAND_BOTTOM = 0.25f;
constexpr float BAND_TOP = 0.8f;
constexpr float DEGREES_PER_PIXEL = 0.5f;
constexpr float SPEED_KEPT_PER_FRAME = 0.95f;
/// Slower than this the spin ends, so that the stage can rest.
constexpr float SLOWEST_SPEED = 0.01f;

} // namespace

void AvatarDragControl::OnUpdate(float /*pDeltaTime*/) {
    if (ScreenReader::IsEnabled())
        return;

    const Pointer& pointer = Input::PrimaryPointer();
    if (pointer.held || pointer.wentUp) {
        const float height = pointer.position.y / static_cast<float>(Screen::Height());
        if (!pointer.wentDown && height > BAND_BOTTOM && height < BAND_TOP)
            _rotationSpeed = (_lastTouchPos.x - pointer.position.x) * DEGREES_PER_PIXEL;
        _lastTouchPos = pointer.position;
    } else {
        _rotationSpeed *= SPEED_KEPT_PER_FRAME;
    }

    if (std::abs(_rotationSpeed) > SLOWEST_SPEED)
        Object().SetLocalRotation(Object().LocalRotation() * Quat::AngleAxis(_rotationSpeed, {0, 1, 0}));
}

} // namespace Quillon::Kinetra
