#pragma once

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

namespace Quillon {

/// The kit's Film: a silent loop from an animated WebP file.
class Film : public Component {
public:
    /// Shows the first frame. False if the bundle has no such film.
    bool Prepare(const AssetBundle& pBundle, std::string_view pName);
    void Play() { _playing = true; }

protected:
    void OnDestroyed() override;

private:
    Property<std::string> _file{this, "file"};
    Property<bool> _playing{this, "playing"};
};

} // namespace Quillon
