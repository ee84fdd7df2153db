/*
 * Turns the window's Qt events into engine input. Pointer events go to InputQueue, measured from
 * the bottom of the window; key presses are offered to Focus first and are queued only if it
 * declines them. Key presses stop here unless Focus says they are being typed, and update requests
 * stop while drawing is off; other events go on to QQuickWindow as well.
 */
#include "engine/quick/window.h"

#include "engine/input/input_queue.h"
#include "engine/ui/focus.h"

namespace Quillon {
namespace {

// Backtab is folded into Tab, so the direction has to be read from the original key, as event()
// does.
KeyCode ToKeyCode(int pKey) {
    switch (pKey) {
    case Qt::Key_Backspace: return KeyCode::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::Return;
    case Qt::Key_Escape:
    case Qt::Key_Back: return KeyCode::Escape;
    case Qt::Key_Space: return KeyCode::Space;
    case Qt::Key_Up: return KeyCode::UpArrow;
    case Qt::Key_Down: return KeyCode::DownArrow;
    case Qt::Key_Right: return KeyCode::RightArrow;
    case Qt::Key_Left: return KeyCode::LeftArrow;
    case Qt::Key_Home: return KeyCode::Home;
    case Qt::Key_End: return KeyCode::End;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return KeyCode::None;
    default: return KeyCode::Other;
    }
}

} // namespace

void Window::SetDrawing(bool pDrawing) {
    _drawing = pDrawing;
    // Requests that came while drawing was off were swallowed by event(), so a new one is needed
    // to get a picture.
    update();
}

void Window::NotePointer(const QPointerEvent& pEvent) {
    // A touch that nothing took comes again as a mouse event.
    const bool mouse = pEvent.isSinglePointEvent();
    // Without this check such a touch would be queued twice. An empty list has to be ruled out
    // before first() is called.
    if (pEvent.points().isEmpty() || (mouse && pEvent.deviceType() == QInputDevice::DeviceType::TouchScreen))
        return;
    const QEventPoint& point = pEvent.points().first();
    // For a mouse, button() is the button that caused the event and is NoButton for a move, so a
    // right click is queued as Moved.
    const bool primary = !mouse || static_cast<const QSinglePointEvent&>(pEvent).button() == Qt::LeftButton;
    auto change = InputQueue::Change::Moved;
    if (primary && point.state() == QEventPoint::Pressed)
        change = InputQueue::Change::Down;
    else if (primary && point.state() == QEventPoint::Released)
        change = InputQueue::Change::Up;
    const QPointF at = point.position();
    // Qt's y grows downward and the queue's upward: in a window 800 high, y 100 becomes 700.
    InputQueue::PushPointer(change, {static_cast<float>(at.x()), static_cast<float>(height() - at.y())});
}

bool Window::event(QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::UpdateRequest:
        if (!_drawing)
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: NotePointer(*static_cast<QPointerEvent*>(pEvent)); break;
    case QEvent::TouchCancel:
    case QEvent::FocusOut: InputQueue::LetGo(); break;
    case QEvent::KeyPress: {
        const auto& press = *static_cast<QKeyEvent*>(pEvent);
        const KeyCode key = ToKeyCode(press.key());
        if (Focus::Get().IsTyping(key))
            break;
        const bool backward = press.key() == Qt::Key_Backtab || press.modifiers().testFlag(Qt::ShiftModifier);
        // Repeats of a held key reach Focus, for example to keep moving through a list, but not
        // the queue, which gets one Down for each real press.
        if (key != KeyCode::None && !Focus::Get().HandleKey(key, backward, press.isAutoRepeat()) &&
            !press.isAutoRepeat())
            InputQueue::PushKey(key, InputQueue::Change::Down);
        return true;
    }
    case QEvent::KeyRelease:
        if (const auto& release = *static_cast<QKeyEvent*>(pEvent); !release.isAutoRepeat())
            InputQueue::PushKey(ToKeyCode(release.key()), InputQueue::Change::Up);
        break;
    default: break;
    }
    return QQuickWindow::event(pEvent);
}

} // namespace Quillon
