#pragma once

#include "support/app.h"

namespace Quillon::Kinetra {

/// Plays on for the length of a tutorial's film, calling back before every frame. Under scripts/make-films it also
/// writes the frames. The case is TEST(Film, <name of the GameID>), in tests/gallery.
void RecordFilm(Driver& pDriver, std::string_view pName, const Action& pBeforeFrame);

} // namespace Quillon::Kinetra
