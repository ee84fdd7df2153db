#pragma once

#include "engine/input/input.h"

/// Collects the window's events between frames.
namespace Quillon::InputQueue {

enum class Change { Down, Moved, Up };

void PushKey(KeyCode pKey, Change pChange);
void PushPointer(Change pChange, Vec2 pPosition);
/// The press that was pushed last fell on a control.
void NoteControlPressed();
/// Nothing is held any more, though no release will come.
void LetGo();

} // namespace Quillon::InputQueue
