#pragma once

#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

struct BundleViewPair {
    ViewName viewName;
    std::vector<BundleType> bundles;
};

/// Which bundles load at start-up besides the default one, and which each view needs.
struct BundleMap {
    /// From content/data/BundleMap.json. None if that is missing or faulty.
    static std::optional<BundleMap> Load();
    static std::optional<BundleMap> Parse(std::string_view pJson);

    std::vector<BundleType> initialBundlesToLoad;
    std::vector<BundleViewPair> bundleViewPairs;
};

} // namespace Quillon::Kinetra
