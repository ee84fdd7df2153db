#pragma once

namespace Quillon::Kinetra {

/// Leaves the grown-ups' side for the player selection, with nobody playing.
void ReturnToPlayerSelection();
/// Opens the player selection with a group's six temporary players.
void OpenGroupPlayerSelection();

} // namespace Quillon::Kinetra
