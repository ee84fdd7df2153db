/*
 * Reads the bundle map from JSON into enum values, and gives either the whole map or none of it.
 */
#include "frame/assets/bundle_map.h"

#include "engine/io/files.h"

#include <nlohmann/json.hpp>

namespace Quillon::Kinetra {

namespace {

std::vector<BundleType> ReadBundles(const nlohmann::ordered_json& pNames) {
    std::vector<BundleType> bundles;
    // An unknown name makes value() throw, which Parse catches, so one misspelt bundle rejects the
    // whole map.
    for (const auto& name : pNames)
        bundles.push_back(EnumFromName<BundleType>(name.get<std::string>()).value());
    return bundles;
}

} // namespace

std::optional<BundleMap> BundleMap::Load() {
    return Parse(Files::ReadResource("data/BundleMap.json").value_or(""));
}

std::optional<BundleMap> BundleMap::Parse(std::string_view pJson) {
    try {
        // The ordered type keeps the views in the order of the file, where the plain one would
        // sort them by name.
        const auto json = nlohmann::ordered_json::parse(pJson);
        BundleMap map{ReadBundles(json.at("initialBundlesToLoad")), {}};
        for (const auto& [view, bundles] : json.at("bundleViewPairs").items())
            map.bundleViewPairs.push_back({EnumFromName<ViewName>(view).value(), ReadBundles(bundles)});
        return map;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace Quillon::Kinetra
