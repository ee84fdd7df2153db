#pragma once

#include "engine/io/asset_bundle.h"

#include <deque>

namespace Quillon {

/// Hands out the same parsed asset for as long as it is in use, and keeps the last few a little longer.
template <class Asset>
class AssetCache {
public:
    std::shared_ptr<const Asset> Load(const AssetBundle& pBundle, std::string_view pName, std::string_view pExtension) {
        auto& known = _known[pBundle.Name() + "/" + std::string(pName)];
        auto asset = known.lock();
        if (asset)
            return asset;
        if (const auto text = pBundle.Read(pName, pExtension))
            known = asset = _recent.emplace_back(Asset::Parse(std::string(pName), *text, &pBundle));
        if (_recent.size() > RECENT)
            _recent.pop_front();
        return asset;
    }

private:
    static constexpr size_t RECENT = 8;

    std::map<std::string, std::weak_ptr<const Asset>> _known;
    std::deque<std::shared_ptr<const Asset>> _recent;
};

} // namespace Quillon
