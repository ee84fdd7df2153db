#pragma once

#include "engine/core/event.h"

#include <string>

namespace Quillon::Kinetra {

/// A request to play or change music.
struct PlaybackParams {
    /// The track.
    int index = 0;
    std::string filename = {};
    float endVolume = 1;
    /// With 0 or less the volume is set at once.
    float fadeDuration = 0;
    /// In seconds; a negative one keeps the position.
    float startPosition = -1;
    bool loop = true;
    bool cache = false;
    Action fadeCallback = {};
};

} // namespace Quillon::Kinetra
