#pragma once

#include "engine/ui/widgets.h"
#include "frame/views/view_token.h"

namespace Quillon::Kinetra {

/// The sunrise that covers the screen while views change. It reports on the bus when it covers and when it is gone.
class InterstitialOverlay final : public Component {
public:
    void Show(bool pShow, ViewTokenPtr pToken, bool pTween = true);

private:
    void OnCreated() override;

    void AnimateIn();
    void AnimateOut();
    void SunRise(float pSpeedFactor, std::string_view pTweenId);
    void CleanUpSequence();
    void OnAnimateInComplete();
    void OnAnimateOutComplete();

    Bound<Image> _background{this, "background"};
    Bound<SceneObject> _colourWash{this, "colourWash"};
    Bound<SceneObject> _sun{this, "sun"};
    Bound<SceneObject> _sunTarget{this, "sunTarget"};
    Bound<SceneObject> _mountains{this, "mountains"};
    Bound<SceneObject> _mountainsTarget{this, "mountainsTarget"};
    Bound<SceneObject> _cloud1{this, "cloud1"};
    Bound<SceneObject> _cloud1Target{this, "cloud1Target"};
    Bound<SceneObject> _cloud2{this, "cloud2"};
    Bound<SceneObject> _cloud2Target{this, "cloud2Target"};
    Bound<SceneObject> _logo{this, "logo"};
    Property<bool> _debug{this, "debug"};

    ViewTokenPtr _viewToken;
    /// A leave has begun and its clean-up has not.
    bool _ending = false;
};

} // namespace Quillon::Kinetra
