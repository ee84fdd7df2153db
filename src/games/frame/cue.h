#pragma once

#include "engine/input/screen_reader.h"

namespace Quillon::Kinetra {

/// Says what a game tells the child as it happens, ahead of what the screen reader is reading.
inline void SayCue(std::string_view pText, ScreenReader::Manner pManner = ScreenReader::Manner::Interrupt) {
    ScreenReader::Say(pText, pManner, ScreenReader::Voice::Cue);
}

} // namespace Quillon::Kinetra
