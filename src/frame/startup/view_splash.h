#pragma once

#include "frame/views/view.h"

namespace Quillon::Kinetra {

class ViewSplash;

/// Starts the app, and moves on when that is done and the splash has had its time.
class ViewSplashMediator final : public ViewMediatorOf<ViewSplash> {
public:
    explicit ViewSplashMediator(View& pView);

    void NotifyViewAnimateInComplete() override;
    void TryToGoOn();

private:
    void ChangeToNextView();

    bool _appInitComplete = false;
    int _bundlesLoadedCount = 0;
};

class ViewSplash final : public ViewOf<ViewSplashMediator> {
public:
    /// From 0 to 1.
    void ShowProgress(float pProgress);
    bool HasMinDelayElapsed() const { return _minDelayElapsed; }

    void AnimateOut() override;

private:
    void OnCreated() override;
    void OnEnterUse() override;
    void OnAnimateInComplete() override;

    Bound<SceneObject> _logo{this, "logo"};
    Bound<SceneObject> _mount1{this, "mount1"};
    Bound<SceneObject> _mount2{this, "mount2"};
    Bound<Image> _bar{this, "bar"};
    Bound<Label> _progressLabel{this, "progressLabel"};
    Property<float> _minDelay{this, "minDelay"};
    bool _minDelayElapsed = false;
};

} // namespace Quillon::Kinetra
