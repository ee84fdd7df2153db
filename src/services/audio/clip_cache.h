#pragma once

#include "engine/audio/audio.h"

#include <map>
#include <vector>

namespace Quillon::Core {

/// Clips that are asked for by file name instead of coming from a bundle.
class ClipCache {
public:
    using Loader = std::function<AudioClipPtr(const std::string& pFileName)>;

    /// Loads from the built-in resources below a folder. A missing clip logs a line and is null.
    static Loader FromResources(std::string pBasePath);

    explicit ClipCache(Loader pLoader) : _load(std::move(pLoader)) {}

    AudioClipPtr Get(const std::string& pFileName, bool pAndCache);
    bool Contains(const std::string& pFileName) const { return _clips.contains(pFileName); }
    /// Null, with a warning, when it is not there.
    AudioClipPtr Take(const std::string& pFileName);
    std::vector<AudioClipPtr> TakeAll();

    /// Clears the source if it holds one of the clips, which stops it.
    static void TakeOff(AudioSource& pSource, const std::vector<AudioClipPtr>& pClips);

private:
    Loader _load;
    std::map<std::string, AudioClipPtr> _clips;
};

} // namespace Quillon::Core
