/*
 * Turns pointer movement into an offset of the row and decides between swipe and snap-back. A
 * press on a watched control arms it, OnUpdate follows the pointer, and a swipe only raises an
 * event: the listener has to change restPosition or set exteriorMovement, or the row slides back.
 */
#include "avatar/room/page_scroll.h"

#include "engine/input/input.h"

namespace Quillon::Kinetra {
namespace {

constexpr std::string_view RESET_TWEEN = "reset_tween";
constexpr float RESET_SECONDS = 0.2f;
constexpr float SWIPE_SHARE_OF_SCREEN = 0.05f;
/// In canvas units. A finger that wobbles less is still tapping.
constexpr float DRAG_SLACK = 40;

float PointerX() {
    return Input::PrimaryPointer().position.x * Screen::CanvasSize().x / static_cast<float>(Screen::Width());
}

} // namespace

void PageScroll::OnCreated() {
    Watch(*_dragArea);
}

void PageScroll::Watch(Selectable& pControl) {
    pControl.OnPointerDown.Add(*this, [this](Vec2) {
        _pressed = true;
        _dragged = false;
        _swipeTimer = 0;
    });
}

void PageScroll::OnUpdate(float pDeltaTime) {
    const Pointer& pointer = Input::PrimaryPointer();
    if (pointer.wentDown)
        _lastPointerX = PointerX();
    else if (_pressed && pointer.held)
        Drag(PointerX(), pDeltaTime);
    else if (_pressed)
        EndDrag();
    else if (!pointer.held && !pointer.wentUp)
        _dragged = false;

    if (exteriorMovement || (_pressed && _dragged))
        _snapBack.Kill();
    else if (ScrollDistance() != 0 && !_snapBack.IsActive())
        _snapBack = Tweens().Offset(_scrollContent, Axis::X, restPosition, RESET_SECONDS).Id(RESET_TWEEN);
}

void PageScroll::Drag(float pPointerX, float pDeltaTime) {
    const float movement = pPointerX - _lastPointerX;
    // The last position stays put within the slack, so movement adds up: from 500, a finger at 530
    // does nothing, and at 545 the row moves by the full 45.
    if (movement == 0 || (!_dragged && std::abs(movement) < DRAG_SLACK))
        return;
    _dragged = true;
    _lastPointerX = pPointerX;
    // The pointer position is already updated, so the row does not jump once the outside movement
    // ends.
    if (exteriorMovement)
        return;

    _swipeTimer += pDeltaTime;
    _scrollContent->SetOffset(_scrollContent->Offset() + Vec2{movement, 0});
    // On a canvas 1000 wide, 50 units within the swipe time are enough.
    if (_swipeTimer < _swipeTime && std::abs(ScrollDistance()) >= Screen::CanvasSize().x * SWIPE_SHARE_OF_SCREEN)
        ThresholdHit();
}

void PageScroll::EndDrag() {
    _pressed = false;
    if (_dragged && !exteriorMovement && _swipeTimer <= _swipeTime && std::abs(ScrollDistance()) > PageWidth / 2)
        ThresholdHit();
}

void PageScroll::ThresholdHit() {
    // Disarms the press, so one drag raises at most one swipe.
    _pressed = false;
    (ScrollDistance() < 0 ? OnSwipeRight : OnSwipeLeft)();
}

float PageScroll::ScrollDistance() const {
    const float distance = _scrollContent->Offset().x - restPosition;
    // Less than a unit is what rounding leaves behind.
    return std::abs(distance) < 1 ? 0 : distance;
}

} // namespace Quillon::Kinetra
