/*
 * Switches one scene object on and off by the names of animator events, and starts with it off.
 */
#pragma once

#include "engine/world/animator.h"

namespace Quillon::Kinetra {

/// Shows a character's whistle between the clip events "SetWhistleActivity1" and "SetWhistleActivity0".
class AnimationEventHandler final : public Component {
public:
    void SetWhistleActivity(int pActive) { _whistle->SetActive(pActive == 1); }

private:
    void OnCreated() override {
        _animator->OnEvent.Add(*this, [this](const std::string& pEvent) {
            // The last character carries the state: '1' - '0' is 1 and shows the whistle, while
            // another ending hides it.
            if (pEvent.starts_with("SetWhistleActivity"))
                SetWhistleActivity(pEvent.back() - '0');
        });
    }
    void OnStart() override { SetWhistleActivity(0); }

    Bound<Animator> _animator{this, ""};
    Bound<SceneObject> _whistle{this, "Whistle"};
};

} // namespace Quillon::Kinetra
