#pragma once

#include "shared/component_toggle.h"

namespace Quillon::Kinetra {

/// Whose mute flags the switches change: the active player's, saved at once, or those kept for the next player.
enum class SoundChoices { OfPlayer, OfDevice };

/// Shows the flags on the two switches and, while the owner lives, makes a press flip, apply and announce its flag.
void WireSoundToggles(const Owner& pOwner, ComponentToggle& pSound, ComponentToggle& pMusic, SoundChoices pChoices);
/// Sets both volumes from the active player's flags, or from those kept for the next player while there is none.
void ApplyPlayerSoundChoices();
/// Sets both volumes from the flags kept for the next player, which the screens without a player show.
void ApplyNoPlayerSoundChoices();

} // namespace Quillon::Kinetra
