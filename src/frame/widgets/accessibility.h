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

/// Goes on a dropdown.
class DropdownFocusHelper final : public Component {
public:
    /// Its list has opened, and no screen reader is active.
    Event<> DroppedDown;

private:
    void OnCreated() override {
        _dropdown->OnOpened.Add(*this, [this] {
            if (!ScreenReader::IsActive())
                DroppedDown();
        });
    }

    Bound<Dropdown> _dropdown{this, ""};
};

} // namespace Quillon::Kinetra
