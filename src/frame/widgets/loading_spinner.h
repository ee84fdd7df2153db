#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// A turning picture over a layer that dims the screen and catches touches, for a wait on the web service. Its
/// template is Parts/LoadingSpinner.qml.
class LoadingSpinner final : public Component {
public:
    void FadeIn();
    void FadeOut();
    bool IsBlocking() const { return _touchBlocker->ActiveSelf(); }

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;

    Bound<SceneObject> _spinner{this, "spinner"};
    Bound<SceneObject> _touchBlocker{this, "touchBlocker"};
};

} // namespace Quillon::Kinetra
