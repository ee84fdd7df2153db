#pragma once

#include "engine/io/asset_bundle.h"
#include "engine/scene/component.h"

#include <memory>

namespace Quillon {

/// The kit's Film: a silent loop from an animated WebP file, played on the app's clock.
class Film : public Component {
public:
    Film();
    ~Film() override;

    /// Shows the first frame. False if the bundle has no such film.
    bool Prepare(const AssetBundle& pBundle, std::string_view pName);
    void Play() { _playing = true; }

protected:
    void OnUpdate(float pDeltaTime) override;
    void OnDestroyed() override;

private:
    struct Reel;

    /// Shows the next frame, from the start again after the last.
    void Advance();
    void Stop();

    Property<std::string> _frame{this, "frame"};
    std::unique_ptr<Reel> _reel;
    bool _playing = false;
    float _shownFor = 0;
};

} // namespace Quillon
