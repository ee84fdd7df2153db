#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// The switch for the music or the sound effects. Goes on Parts/SoundToggle.
class ComponentToggle final : public Component {
public:
    void UpdateToggle(bool pMuted) { _toggle->SetChecked(!pMuted); }
    const Handle<Button>& GetButton() const { return _toggle; }

private:
    Bound<Button> _toggle{this, ""};
};

} // namespace Quillon::Kinetra
