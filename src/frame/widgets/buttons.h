#pragma once

#include "engine/input/screen_reader.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Plays the click and, unless the name is empty, has the screen reader say "<name> Button Pressed": in a game, as a
/// cue; elsewhere in passing, so that it gives way to the screen reader's reading of what the press brings.
void AnnouncePress(std::string_view pSpokenName, ScreenReader::Voice pVoice = ScreenReader::Voice::Passing);

/// Makes a press announce itself and run the action, for as long as the owner lives. Wiring a button again under
/// the same owner replaces the action.
void WireButton(const Owner& pOwner, const Handle<Button>& pButton, std::string pSpokenName, Action pAction);

// Where the arrow keys lead from a control. These pass over a control that is missing.

void SetAutomaticNavigation(const Handle<Selectable>& pControl);
/// Exactly these four; none means no way in that direction.
void SetExplicitNavigation(const Handle<Selectable>& pControl, const Handle<Selectable>& pUp,
                           const Handle<Selectable>& pDown, const Handle<Selectable>& pLeft,
                           const Handle<Selectable>& pRight);
/// None keeps the present target in that direction.
void AddExplicitNavigation(const Handle<Selectable>& pControl, const Handle<Selectable>& pUp,
                           const Handle<Selectable>& pDown, const Handle<Selectable>& pLeft,
                           const Handle<Selectable>& pRight);

} // namespace Quillon::Kinetra
