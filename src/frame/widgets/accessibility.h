#pragma once

#include "engine/input/screen_reader.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

// The kit's controls draw the focus ring, keep a control selected, scroll to it, sink when pressed and speak their
// value by themselves. These are the screens' ways to ask about that.

struct AccessibilityHighlightControl {
    /// A keyboard drives the UI, from its first key to the end of the run.
    static bool UsingKeyboard() { return Selection::KeyboardMode(); }
    static void SetUsingKeyboard() { Selection::EnterKeyboardMode(); }
    /// The control that is highlighted in keyboard mode.
    static SceneObject* CurrentlySelectedSceneObject() { return UsingKeyboard() ? Selection::Current() : nullptr; }
};

/// Goes on a dropdown, and follows its list: open or closed, and whether it opens upward. The kit's dropdown draws
/// its own open look, with the arrow towards its list, and lifts its list above everything.
class DropdownFocusHelper final : public Component {
public:
    /// Its list has opened, and no screen reader is active.
    Event<> DroppedDown;

    bool IsDroppedDown() const { return _droppedDown; }
    /// The open list lies above the dropdown, where there is more room.
    bool OpensUpward() const { return _droppedDown && _opensUpward.Get(); }

private:
    // After the frame's updates, as the list opened or closed in them.
    void OnLateUpdate(float) override {
        if (_dropdown->IsOpen() == _droppedDown)
            return;
        _droppedDown = !_droppedDown;
        if (_droppedDown && !ScreenReader::IsActive())
            DroppedDown();
    }

    Bound<Dropdown> _dropdown{this, ""};
    Property<bool> _opensUpward{this, "opensUpward"};
    bool _droppedDown = false;
};

} // namespace Quillon::Kinetra
